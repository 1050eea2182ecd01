#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "utils/enums.h"
#include "utils/indices.h"
#include "utils/ordered_map.h"
#include "utils/sequence.h"

/// Every draw comes from the engine's generator, in the order x, y, z. An integer draw never reaches its upper bound;
/// a float draw may. A pick from an empty collection throws.
namespace Utils {

template <class List>
concept Indexable = requires(const List& list) {
    std::size(list);
    list[0];
};

template <Indexable List>
int GetRandomIndex(const List& list) {
    return Engine::Random::Range(0, static_cast<int>(std::size(list)));
}

template <Indexable List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    return list[CheckIndex(GetRandomIndex(list), std::ssize(list))];
}

/// Independent picks: an element may come several times.
template <Indexable List>
auto GetRandom(const List& list, int count) {
    if (count < 0) throw std::out_of_range("The count cannot be negative.");
    std::vector<std::ranges::range_value_t<List>> picks;
    picks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) picks.push_back(GetRandom(list));
    return picks;
}

/// Takes a random element out of the list.
template <class List>
typename List::value_type PickRandom(List& list) {
    const auto picked = list.begin() + CheckIndex(GetRandomIndex(list), std::ssize(list));
    typename List::value_type item = std::move(*picked);
    list.erase(picked);
    return item;
}

/// Takes `amount` elements out of the list as the walk proceeds; with `allowDuplicates` the list keeps them.
template <class List>
auto PickRandom(List& list, int amount, bool allowDuplicates) {
    using Item = typename List::value_type;
    return Sequence<Item>([&list, amount, allowDuplicates]() -> Walk<Item> {
        if (!allowDuplicates && std::ssize(list) < amount) throw std::invalid_argument("amount is too large");
        for (int i = 0; i < amount && (allowDuplicates || !list.empty()); ++i) {
            const Item item = allowDuplicates ? GetRandom(list) : PickRandom(list);
            co_yield item;
        }
    });
}

/// A shuffled copy.
template <std::ranges::range List>
auto GetRandomSorted(const List& list) {
    std::vector<std::ranges::range_value_t<List>> remaining(std::begin(list), std::end(list));
    decltype(remaining) sorted;
    sorted.reserve(remaining.size());
    while (!remaining.empty()) sorted.push_back(PickRandom(remaining));
    return sorted;
}

template <class Table>
typename Table::key_type GetRandomKey(const Table& dictionary) {
    std::vector<typename Table::key_type> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    return GetRandom(keys);
}

template <class Table>
typename Table::mapped_type GetRandomValue(const Table& dictionary) {
    return dictionary.at(GetRandomKey(dictionary));
}

/// One of the enumeration's declared values.
template <class Enum>
Enum PickRandom() {
    return GetRandom(ToArray<Enum>());
}
template <class Enum>
std::vector<Enum> PickRandom(int count) {
    return GetRandom(ToArray<Enum>(), count);
}

Engine::Vector3 RandomVector3(float min, float max);
Engine::Vector3 RandomVector3(const Engine::Vector3& min, const Engine::Vector3& max);
Engine::Vector3 RandomVector3FromZero(const Engine::Vector3& v);
/// Each component between -v and v.
Engine::Vector3 RandomVector3WithMinus(const Engine::Vector3& v);

/// Draws three times, like `RandomVector3`.
Engine::Vector2 RandomVector2(float min, float max);
/// A point of the disc, more likely near its centre.
Engine::Vector2 RandomVector2(const Engine::Vector2& center, float radius);

Engine::Vector3Int RandomVector3Int(const Engine::Vector3Int& min, const Engine::Vector3Int& max);
Engine::Vector2Int RandomVector2Int(const Engine::Vector2Int& min, const Engine::Vector2Int& max);
/// A cell of the grid size.
Engine::Vector3Int GetRandom(const Engine::Vector3Int& max);
Engine::Vector2Int GetRandom(const Engine::Vector2Int& max);

/// `includeMax` raises both upper bounds by 1, for float rectangles too.
Engine::Vector2Int GetRandomPoint(const Engine::RectInt& rect, bool includeMax);
Engine::Vector2 GetRandomPoint(const Engine::Rect& rect, bool includeMax);
Engine::Vector3 RandomPoint(const Engine::Bounds& bounds, const Engine::Vector3& excludeFromEdge = {});

Engine::Quaternion RandomRotation();
/// Between two sets of Euler angles.
Engine::Quaternion RandomRotation(const Engine::Vector3& min, const Engine::Vector3& max);

Engine::Color GetRandomColor();

} // namespace Utils

namespace GameMath {

/// A key of a dictionary of weights, with a chance in proportion to its weight.
template <class Table>
requires std::is_arithmetic_v<typename Table::mapped_type>
typename Table::key_type RandomKeyByWeight(const Table& weights) {
    if (weights.empty()) throw std::invalid_argument("Dictionary is null or empty.");
    float total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    if (total <= 0) throw std::invalid_argument("Total weight must be greater than zero.");

    float rest = Engine::Random::Range(0.0f, total);
    typename Table::key_type picked{};
    for (const auto& [key, weight] : weights) {
        picked = key;
        rest -= weight;
        if (rest <= 0) break;
    }
    return picked;
}

/// The same over a dictionary of (weight, payload) pairs; gives the key and its payload.
template <class Table>
auto RandomKeyByWeight(const Table& table) {
    Utils::OrderedMap<typename Table::key_type, float> weights;
    for (const auto& [key, entry] : table) weights.emplace(key, entry.first);
    const auto key = RandomKeyByWeight(weights);
    return std::pair(key, table.at(key).second);
}

} // namespace GameMath
