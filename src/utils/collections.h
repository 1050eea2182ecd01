#pragma once

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "utils/indices.h"
#include "utils/ordered_map.h"

namespace Utils {

/// A range of (key, value) pairs with `contains`, `at` and `emplace`, as the standard maps have them.
template <class T>
concept Dictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <class D>
using KeyOf = typename D::key_type;
template <class D>
using ValueOf = typename D::mapped_type;

/// An item's text for the log: what fmt makes of it, an enumerator's name, or the name of a handle's target.
template <class T>
std::string ToText(const T& item) {
    if constexpr (std::is_enum_v<T>) {
        const std::string_view name = Engine::EnumName(item);
        return name.empty() ? std::to_string(static_cast<long long>(item)) : std::string(name);
    } else if constexpr (requires { item->name(); }) {
        return item ? item->name() : "";
    } else if constexpr (requires { item.x, item.y, item[0], item.length(); }) {
        std::string text;
        for (int axis = 0; axis < item.length(); ++axis) text += (axis == 0 ? "(" : ", ") + ToText(item[axis]);
        return text + ")";
    } else {
        return fmt::format("{}", item);
    }
}

/// Keeps the stored value of a key that is present. True when the key was added.
template <Dictionary D>
bool TryAdd(D& dictionary, const KeyOf<D>& key, const ValueOf<D>& value) {
    if (dictionary.contains(key)) return false;
    dictionary.emplace(key, value);
    return true;
}

/// Replaces the stored value of a key that is present. True when the key was added.
template <Dictionary D>
bool AddOrSet(D& dictionary, const KeyOf<D>& key, const ValueOf<D>& value) {
    if (TryAdd(dictionary, key, value)) return true;
    dictionary.at(key) = value;
    return false;
}

/// The key's value, added as a default one when the key is absent.
template <Dictionary D>
ValueOf<D>& GetOrAdd(D& dictionary, const KeyOf<D>& key) {
    TryAdd(dictionary, key, {});
    return dictionary.at(key);
}

/// Adds to the key's number, stopping at the limits of int, and gives the new total.
template <Dictionary D>
int Sum(D& dictionary, const KeyOf<D>& key, int value) {
    int& total = GetOrAdd(dictionary, key);
    total = Engine::Math::Saturate(static_cast<long long>(total) + value);
    return total;
}

template <Dictionary D>
void NewAndAddList(D& dictionary, const KeyOf<D>& key, const typename ValueOf<D>::value_type& val) {
    GetOrAdd(dictionary, key).push_back(val);
}

/// Adds to the key's set. True when the value was new to it.
template <Dictionary D>
bool AddIfNecessaryNew(D& dictionary, const KeyOf<D>& key, const typename ValueOf<D>::value_type& value) {
    auto& set = GetOrAdd(dictionary, key);
    if constexpr (requires { set.TryAdd(value); }) {
        return set.TryAdd(value);
    } else {
        return set.insert(value).second;
    }
}

/// Adds the pairs whose keys are absent. True when that was all of them.
template <Dictionary D, class Pairs>
bool Append(D& dictionary, const Pairs& pairs) {
    bool isEveryPairNew = true;
    for (const auto& [key, value] : pairs) isEveryPairNew &= TryAdd(dictionary, key, value);
    return isEveryPairNew;
}

/// Files the values under their keys. With `overrideValue` the last of a key wins; without, the first does and each
/// repeat is logged as an error.
template <std::ranges::range Values, class KeySelector>
auto Build(const Values& values, KeySelector keySelector, bool overrideValue = false) {
    using Value = std::ranges::range_value_t<const Values>;
    OrderedMap<std::decay_t<std::invoke_result_t<KeySelector&, const Value&>>, Value> dictionary;
    for (const Value& value : values) {
        const auto key = std::invoke(keySelector, value);
        if (overrideValue) {
            AddOrSet(dictionary, key, value);
        } else if (!TryAdd(dictionary, key, value)) {
            Engine::Log::Error("key {0} is already exists", ToText(key));
        }
    }
    return dictionary;
}

/// Maps each value to its first key. Empty handles and null pointers are left out.
template <Dictionary D>
OrderedMap<ValueOf<D>, KeyOf<D>> BuildReverse(const D& dictionary) {
    OrderedMap<ValueOf<D>, KeyOf<D>> reverse;
    for (const auto& [key, value] : dictionary) {
        if constexpr (requires(ValueOf<D> handle) { *handle; }) {
            if (!value) continue;
        }
        reverse.emplace(value, key);
    }
    return reverse;
}

/// The first key that holds `val`.
template <Dictionary D>
std::optional<KeyOf<D>> TrySearchKey(const D& dictionary, const ValueOf<D>& val) {
    for (const auto& [key, value] : dictionary) {
        if (value == val) return key;
    }
    return std::nullopt;
}

/// Calls `action(item)`, or `action(key, value)` for a dictionary, in order.
template <std::ranges::range Items, class Action>
void Foreach(const Items& items, Action action) {
    if constexpr (Dictionary<Items>) {
        for (const auto& [key, value] : items) action(key, value);
    } else {
        for (const auto& item : items) action(item);
    }
}

/// A line "key : value" for each pair.
template <Dictionary D>
std::string ToDebugString(const D& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) text += fmt::format("{0} : {1}\n", ToText(key), ToText(value));
    return text;
}

/// The element at the magnitude of `index`, modulo the count. Throws for an empty list.
template <class List>
std::ranges::range_value_t<List> GetByValidIndex(const List& list, int index) {
    const long long count = std::ssize(list);
    return list[CheckIndex(count > 0 ? std::llabs(index) % count : 0, count)];
}

template <class List>
std::optional<std::ranges::range_value_t<List>> TryGet(const List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) return std::nullopt;
    return list[index];
}

/// Gives `result` the value, or the type's default when there is none.
template <class T>
bool TryGet(const std::optional<T>& optional, T& result) {
    result = optional.value_or(T{});
    return optional.has_value();
}

/// -1 when the item is absent.
template <class List>
int IndexOf(const List& list, const std::ranges::range_value_t<List>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

/// The items' texts, a line each, with no line feed after the last.
template <class List>
std::string ToArrayStr(const List& list) {
    std::string text;
    for (const auto& item : list) text += ToText(item) + '\n';
    if (!text.empty()) text.pop_back();
    return text;
}

/// The items' texts with ", " between them; empty texts at the front add no separator.
template <class Items>
std::string ToStringByItem(const Items& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + ToText(item);
    return text;
}

template <class T>
bool IsEquals(const T& value, const std::type_identity_t<T>& other) {
    return value == other;
}

template <class T>
bool IsDefault(const T& value) {
    return value == T{};
}

} // namespace Utils
