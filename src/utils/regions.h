#pragma once

#include <algorithm>
#include <span>

#include "engine/math/rect.h"
#include "utils/cells.h"

/// A region is any range of cells; a repeated cell counts once.
namespace Utils {

/// The size is max - min, so the greatest cells lie on the far edges.
template <class Cells>
Engine::RectInt GetRectInt(const Cells& points) {
    const auto [min, max] = GetExtremes<Engine::Vector2Int>(points);
    return {min, WrappingDifference(max, min)};
}

/// The cells outside the region that share an edge with it or, with `diagonalCorner`, a corner.
OrderedSet<Engine::Vector2Int> GetBorder(const OrderedSet<Engine::Vector2Int>& points, bool diagonalCorner);
template <class Cells>
OrderedSet<Engine::Vector2Int> GetBorder(const Cells& points, bool diagonalCorner) {
    return GetBorder(OrderedSet<Engine::Vector2Int>(points), diagonalCorner);
}

/// The cells whose eight neighbours are all in the region.
OrderedSet<Engine::Vector2Int> GetInside(const OrderedSet<Engine::Vector2Int>& points);
template <class Cells>
OrderedSet<Engine::Vector2Int> GetInside(const Cells& points) {
    return GetInside(OrderedSet<Engine::Vector2Int>(points));
}

/// Whether the polyline winds around the target. To close it, repeat its first point at the end.
bool IsSurrounding(std::span<const Engine::Vector2> points, const Engine::Vector2& target);

namespace Detail {
bool LacksNeighbor(const std::pair<Engine::Vector3Int, Engine::Vector3Int>& extremes, const Engine::Vector3Int& p,
                   const std::function<bool(const Engine::Vector3Int&)>& contains);
} // namespace Detail

/// Whether one of the 26 neighbours of `p` is missing from `points`. Logs the first that is.
template <std::ranges::range Points>
bool IsBare(const Points& points, const Engine::Vector3Int& p) {
    return Detail::LacksNeighbor(GetExtremes<Engine::Vector3Int>(points), p, [&](const Engine::Vector3Int& cell) {
        if constexpr (requires { points.contains(cell); }) {
            return points.contains(cell);
        } else {
            return std::ranges::find(points, cell) != points.end();
        }
    });
}

template <class Points>
Sequence<Engine::Vector3Int> GetBarePoints(const Points& points) {
    return Where(points, [&points](const Engine::Vector3Int& p) { return IsBare(points, p); });
}

template <class Points>
Sequence<Engine::Vector3Int> GetInsidePoints(const Points& points) {
    return Where(points, [&points](const Engine::Vector3Int& p) { return !IsBare(points, p); });
}

} // namespace Utils
