/*
 * Keeps the records in a vector, which is what gets stored, and finds them through a hash table
 * from a key to its first index in that vector. The table is a cache: the first lookup or
 * insertion builds it, appending extends it, and whatever shifts or replaces records must reset
 * it. Lookups and insertions check the key for null, and a walk asks the table which records to
 * skip. The codec reads and copies straight into the vector, so repeated keys can come in that
 * way, while the insertions here never append a key that is present.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/json.h"
#include "utils/ordered_map.h"

namespace Quillmoor {

/// A dictionary that is stored, and walked, as a list in insertion order: `for (const auto& [key, value] : table)`.
/// A stored list may repeat a key; lookups and walks then see only its first record, and the rest are written back.
/// Adding may move the values, so keep a record that others write into behind a `std::shared_ptr`.
template <class K, class V>
class SerializableDictionary {
public:
    struct SdKeyValuePair {
        static void Describe(Engine::Fields<SdKeyValuePair>& fields) {
            // Both names are part of the stored form; after a change, records written earlier no
            // longer match.
            fields.Add("_key", &SdKeyValuePair::key);
            fields.Add("_value", &SdKeyValuePair::value);
        }
        static SdKeyValuePair Empty() { return {}; }

        // The order of the two fields matters: `{key, value}` initialisers and `[key, value]`
        // bindings go by position.
        K key{};
        V value{};
    };

    // Holds an index and not a pointer to a record, so it outlasts a reallocation of the list.
    // Removing records during a walk shifts them under the index, and an `end()` taken earlier
    // keeps the old size.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SdKeyValuePair;
        using difference_type = std::ptrdiff_t;
        using pointer = const SdKeyValuePair*;
        using reference = const SdKeyValuePair&;

        const_iterator() = default;
        const_iterator(const SerializableDictionary& owner, std::size_t index) : _owner(&owner), _index(index) {}

        // The checked access makes dereferencing `end()` throw `std::out_of_range`.
        reference operator*() const { return _owner->_list.at(_index); }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            // With keys a, b, a the walk goes from 0 to 1, finds that 2 repeats 0, and stops at 3,
            // which is `end()`. Index 0 can't be a repeat, so `begin()` needs no such loop.
            do {
                ++_index;
            } while (_owner->IsRepeat(_index));
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++*this;
            return before;
        }
        // The owner is not compared, so both iterators must come from the same dictionary.
        bool operator==(const const_iterator& other) const { return _index == other._index; }

    private:
        const SerializableDictionary* _owner = nullptr;
        std::size_t _index = 0;
    };

    using key_type = K;
    using mapped_type = V;
    using value_type = SdKeyValuePair;

    SerializableDictionary() = default;
    /// These two throw when a key is repeated.
    SerializableDictionary(std::initializer_list<SdKeyValuePair> pairs) {
        for (const auto& [key, value] : pairs) AddInternal(key, value);
    }
    template <std::ranges::range Pairs>
    explicit SerializableDictionary(const Pairs& source) {
        for (const auto& [key, value] : source) AddInternal(key, value);
    }

    /// The stored records, repeats included.
    const std::vector<SdKeyValuePair>& list() const { return _list; }
    // Repeats count here: keys a, b, a give 3, though a walk visits two records.
    int Count() const { return static_cast<int>(_list.size()); }

    bool ContainsKey(const K& key) const { return Find(key).has_value(); }
    // The value is returned as a copy; to change the stored one, use `at` or `Set`.
    std::optional<V> TryGetValue(const K& key) const {
        const auto index = Find(key);
        return index ? std::optional(_list[*index].value) : std::nullopt;
    }
    /// Throws when the key is missing.
    V& at(const K& key) { return _list[Require(key)].value; }
    const V& at(const K& key) const { return _list[Require(key)].value; }

    /// A view that follows later changes.
    auto Keys() const { return std::views::transform(*this, &SdKeyValuePair::key); }
    /// A copy.
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const SdKeyValuePair& record : *this) values.push_back(record.value);
        return values;
    }

    /// Replaces the key's value in its place, or appends the pair.
    void Set(const K& key, V value) {
        if (const auto index = Find(key)) {
            // No index changes, so the table stays valid. Later repeats of the key keep their old
            // values.
            _list[*index].value = std::move(value);
        } else {
            AddInternal(key, std::move(value));
        }
    }

    /// Changes nothing when the key is present.
    void Add(const K& key, V value) {
        if (!ContainsKey(key)) AddInternal(key, std::move(value));
    }
    void Add(const std::pair<K, V>& pair) { Add(pair.first, pair.second); }

    /// Removes every record of the key.
    bool Remove(K key) {
        if (!ContainsKey(key)) return false;
        // `key` is the method's own copy because the argument may be a key inside the list, which
        // erasing would move or overwrite while it is still being compared.
        std::erase_if(_list, [&](const SdKeyValuePair& record) { return record.key == key; });
        // Records behind the erased ones move forward: removing a from a, b, c takes b from index
        // 1 to 0.
        _table.reset();
        return true;
    }

    void Clear() {
        _list.clear();
        _table.reset();
    }

    /// Copies every record, repeats included.
    void CopyTo(std::span<std::pair<K, V>> array, int index) const {
        // The sign is tested first because the sum is unsigned. Three records at index 2 need a
        // span of at least 5; with 4 this throws before anything is written.
        if (index < 0 || index + _list.size() > array.size()) {
            throw std::invalid_argument("The records do not fit into the array.");
        }
        for (const auto& [key, value] : _list) array[index++] = {key, value};
    }

    /// Replaces the dictionary's contents; throws at a repeated key.
    template <class Dictionary>
    void CopyTo(Dictionary& dictionary) const {
        // The old contents go first, so a throw at a repeated key leaves the target with the
        // records before it.
        dictionary.clear();
        for (const auto& [key, value] : _list) {
            if (dictionary.contains(key)) ThrowRepeatedKey();
            dictionary.emplace(key, value);
        }
    }

    Utils::OrderedMap<K, V> GenerateDictionary() const {
        Utils::OrderedMap<K, V> dictionary;
        CopyTo(dictionary);
        return dictionary;
    }

    [[noreturn]] bool IsReadOnly() const { ThrowNotImplemented(); }
    [[noreturn]] bool Contains(const std::pair<K, V>&) const { ThrowNotImplemented(); }
    [[noreturn]] bool Remove(const std::pair<K, V>&) { ThrowNotImplemented(); }

    // The standard maps' spelling, for range-for and the helpers in utils/collections.h.
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, _list.size()}; }
    bool empty() const { return _list.empty(); }
    bool contains(const K& key) const { return ContainsKey(key); }
    // Unlike the standard maps' `emplace`, this returns nothing, so a caller can't tell whether
    // the pair was added.
    void emplace(const K& key, V value) { Add(key, std::move(value)); }
    void clear() { Clear(); }

private:
    friend struct Engine::Codec<SerializableDictionary>;

    using Table = std::unordered_map<K, std::size_t, Utils::Hash<K>>;

    [[noreturn]] static void ThrowRepeatedKey() {
        throw std::invalid_argument("The key is in the dictionary already.");
    }
    [[noreturn]] static void ThrowNotImplemented() { throw std::logic_error("The operation is not implemented."); }

    static const K& Checked(const K& key) {
        // Only key types that can be dereferenced, such as pointers, are tested; numbers and
        // strings pass through. A null key throws in lookups as well as in insertions.
        if constexpr (requires { *key; }) {
            if (key == K{}) throw std::invalid_argument("A dictionary's key cannot be null.");
        }
        return key;
    }

    Table& table() const {
        if (!_table) {
            _table.emplace();
            // `emplace` does not overwrite, so a repeated key keeps its first index.
            for (std::size_t i = 0; i < _list.size(); ++i) _table->emplace(_list[i].key, i);
        }
        return *_table;
    }

    std::optional<std::size_t> Find(const K& key) const {
        const Table& lookup = table();
        const auto found = lookup.find(Checked(key));
        return found == lookup.end() ? std::nullopt : std::optional(found->second);
    }

    std::size_t Require(const K& key) const {
        const auto index = Find(key);
        if (!index) throw std::out_of_range("The key is not in the dictionary.");
        return *index;
    }

    bool IsRepeat(std::size_t index) const {
        // The bound comes first so that the index of `end()` is never looked up. Equal sizes mean
        // that no key is repeated, which spares the hash lookup for each record.
        return index < _list.size() && table().size() < _list.size() && table().at(_list[index].key) != index;
    }

    void AddInternal(const K& key, V value) {
        // The table must be complete before the append: the current size is then the new record's
        // index, and a refused key leaves the list untouched.
        if (!table().emplace(Checked(key), _list.size()).second) ThrowRepeatedKey();
        _list.push_back({key, std::move(value)});
    }

    std::vector<SdKeyValuePair> _list;
    /// Each key's first index in the list; built when first needed.
    mutable std::optional<Table> _table;
};

namespace SerializableDictionaryExtensions {

/// Whether a key equals `flag`; this is no bit test.
template <class K, class V>
bool HasFlag(const SerializableDictionary<K, V>& dictionary, K flag) {
    return dictionary.ContainsKey(flag);
}
// `K` is deduced from both arguments, so the flag must have exactly the key's type; an `int` does
// not match a dictionary keyed by `long`.
template <class K, class V>
bool HasFlag(K flag, const SerializableDictionary<K, V>& dictionary) {
    return dictionary.ContainsKey(flag);
}

} // namespace SerializableDictionaryExtensions
} // namespace Quillmoor

/// {"_list": [{"_key": 0, "_value": 180}]}. Content may also write a plain object: {"0": 180}.
template <class K, class V>
struct Engine::Codec<Quillmoor::SerializableDictionary<K, V>> {
    using Dictionary = Quillmoor::SerializableDictionary<K, V>;

    static void Read(Dictionary& dictionary, const Reader& reader) {
        // The list is filled below without `AddInternal`, so a table from earlier contents would
        // point at the wrong records.
        dictionary._table.reset();
        // This form wins whenever the member exists, so a plain object with string keys can't use
        // "_list" as a key. Repeats in the list are accepted.
        if (const auto list = reader.Find("_list")) {
            reader.AllowOnly({"_list"});
            ReadValue(dictionary._list, *list);
        } else if (!reader.isContent()) {
            reader.AllowOnly({"_list"});
        } else {
            // The plain form replaces the old contents and, unlike the list form, does not accept
            // repeats.
            dictionary.Clear();
            for (const Reader& member : reader.Members()) {
                const K key = KeyOf(member);
                // Tested ahead of `AddInternal` so that the failure is reported through the member
                // concerned.
                if (dictionary.ContainsKey(key)) member.Fail("the key is repeated");
                dictionary.AddInternal(key, ReadAs<V>(member));
            }
        }
    }

    static void Write(const Dictionary& dictionary, Writer writer) {
        writer.MakeObject();
        WriteValue(dictionary._list, writer.Member("_list"));
    }

    static void Copy(Dictionary& to, const Dictionary& from, const Remap& remap) {
        // The next lookup builds the table from the copied keys; the one in `from` is not reused.
        to._table.reset();
        CopyValue(to._list, from._list, remap);
    }

private:
    static K KeyOf(const Reader& member) {
        if constexpr (std::is_same_v<K, std::string>) {
            return member.key();
        } else {
            // Member names in JSON are strings, so other key types are parsed from the name: "0"
            // becomes the number 0.
            Json storage;
            return ReadAs<K>(member.KeyAsValue(storage));
        }
    }
};
