#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Quillmoor {

/// A list in insertion order that holds each item at most once and answers membership in constant time.
template <class T>
class HashSetList {
public:
    using value_type = T;

    /// Throws when it is moved on after the list has changed.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const HashSetList& owner, int index) : _owner(&owner), _index(index), _version(owner._version) {}

        const T& operator*() const { return (*_owner)[_index]; }
        const_iterator& operator++() {
            if (_version != _owner->_version) throw std::logic_error("The list was changed while it was walked.");
            ++_index;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return _index == other._index; }

    private:
        const HashSetList* _owner = nullptr;
        int _index = 0;
        unsigned _version = 0;
    };

    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return _set.contains(item); }

    /// Throws for an index outside the list, as every operation that takes one does.
    const T& operator[](int index) const { return _list.at(index); }

    /// -1 when the item is absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(_list.begin(), _list.end(), item);
        return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
    }

    /// Replaces the item at `index`; changes nothing when `item` is already held.
    void Set(int index, const T& item) {
        T& slot = _list.at(index);
        if (!_set.insert(item).second) return;
        _set.erase(slot);
        slot = item;
        ++_version;
    }

    /// Appends the item unless it is already held.
    bool TryAdd(const T& item) {
        if (Contains(item)) return false;
        Insert(Count(), item);
        return true;
    }
    void Add(const T& item) { TryAdd(item); }

    /// Changes nothing when `item` is already held.
    void Insert(int index, const T& item) {
        if (Contains(item)) return;
        if (index < 0 || index > Count()) throw std::out_of_range("Index is out of range.");
        _set.insert(item);
        _list.insert(_list.begin() + index, item);
        ++_version;
    }

    bool Remove(const T& item) {
        if (!Contains(item)) return false;
        RemoveAt(IndexOf(item));
        return true;
    }

    void RemoveAt(int index) {
        _set.erase(_list.at(index));
        _list.erase(_list.begin() + index);
        ++_version;
    }

    void Clear() {
        _set.clear();
        _list.clear();
        ++_version;
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || arrayIndex + _list.size() > array.size()) {
            throw std::invalid_argument("The items do not fit into the array.");
        }
        std::copy(_list.begin(), _list.end(), array.begin() + arrayIndex);
    }

    /// The items in order; copy it to change the list while walking.
    const std::vector<T>& list() const { return _list; }

    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, Count()}; }
    std::size_t size() const { return _list.size(); }
    bool empty() const { return _list.empty(); }

private:
    std::vector<T> _list;
    std::unordered_set<T> _set;
    unsigned _version = 0;
};

} // namespace Quillmoor
