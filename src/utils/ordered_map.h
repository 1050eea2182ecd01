#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "utils/hash.h"

namespace Utils {

/// A hash map that is walked in insertion order, spelled like the standard maps. Adding may move the values.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const auto& [key, value] : pairs) emplace(key, value);
    }

    /// Changes nothing and answers false when the key is already held.
    bool emplace(const K& key, V value) {
        if (!_indices.emplace(key, _pairs.size()).second) return false;
        _pairs.emplace_back(key, std::move(value));
        return true;
    }

    void clear() {
        _pairs.clear();
        _indices.clear();
    }

    /// Throws when the key is missing.
    V& at(const K& key) { return _pairs[IndexOf(key)].second; }
    const V& at(const K& key) const { return _pairs[IndexOf(key)].second; }

    bool contains(const K& key) const { return _indices.contains(key); }
    std::size_t size() const { return _pairs.size(); }
    bool empty() const { return _pairs.empty(); }
    const_iterator begin() const { return _pairs.begin(); }
    const_iterator end() const { return _pairs.end(); }

private:
    std::size_t IndexOf(const K& key) const {
        const auto found = _indices.find(key);
        if (found == _indices.end()) throw std::out_of_range("The key is not in the dictionary.");
        return found->second;
    }

    std::vector<value_type> _pairs;
    std::unordered_map<K, std::size_t, Hash<K>> _indices;
};

} // namespace Utils
