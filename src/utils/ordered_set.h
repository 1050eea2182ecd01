#pragma once

#include <unordered_set>
#include <vector>

#include "utils/hash.h"

namespace Utils {

/// A growing hash set that is walked in insertion order.
template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    template <class Range>
    explicit OrderedSet(const Range& items) {
        for (const T& item : items) TryAdd(item);
    }

    /// False when the item is already held.
    bool TryAdd(const T& item) {
        if (!_lookup.insert(item).second) return false;
        _items.push_back(item);
        return true;
    }

    bool contains(const T& item) const { return _lookup.contains(item); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    std::vector<T> _items;
    std::unordered_set<T, Hash<T>> _lookup;
};

} // namespace Utils
