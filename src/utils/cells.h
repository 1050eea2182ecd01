#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/math/bounds.h"
#include "utils/ordered_map.h"
#include "utils/ordered_set.h"
#include "utils/sequence.h"

/// The cells of a grid size run from 0 to size - 1 on every axis; those of a box from min to max - 1.
namespace Utils {

/// The centre of a cell in a grid that is centred on the origin.
Engine::Vector3 GetPositionByCell(const Engine::Vector3Int& gridSize, const Engine::Vector3Int& gridPosition,
                                  const Engine::Vector3& unitPerGrid);
Engine::Vector2 GetPositionByCell(const Engine::Vector2Int& gridSize, const Engine::Vector2Int& gridPosition,
                                  const Engine::Vector2& unitPerGrid);

/// The cell of such a grid that a position falls into. Nothing is clamped; a border belongs to the upper cell.
Engine::Vector3Int GetCellPosition(const Engine::Vector3Int& cells, const Engine::Vector3& cellSize,
                                   const Engine::Vector3& position);
Engine::Vector2Int GetCellPosition(const Engine::Vector2Int& gridSize, const Engine::Vector2& unitPerGrid,
                                   const Engine::Vector2& position);

/// Calls `function` with the cell, whole or coordinate by coordinate as it prefers, followed by `rest`.
template <glm::length_t N, class Function, class... Rest>
decltype(auto) CallWithCell(Function& function, const glm::vec<N, int>& cell, Rest&... rest) {
    if constexpr (std::invocable<Function&, const glm::vec<N, int>&, Rest&...>) {
        return function(cell, rest...);
    } else if constexpr (N == 2) {
        return function(cell.x, cell.y, rest...);
    } else {
        return function(cell.x, cell.y, cell.z, rest...);
    }
}

/// Calls `function(cell)` or `function(x, y)`; x is the outer loop.
template <class Function>
void Foreach(const Engine::Vector2Int& size, Function function) {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) CallWithCell(function, Engine::Vector2Int(x, y));
    }
}

/// Calls `function(cell)` or `function(x, y, z)`; x is the outer loop and z the inner.
template <class Function>
void Foreach(const Engine::Vector3Int& size, Function function) {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            for (int z = 0; z < size.z; ++z) CallWithCell(function, Engine::Vector3Int(x, y, z));
        }
    }
}

/// x is the outer loop and z the inner; `includeMax` adds the max faces. An empty function is not called.
void Foreach(const Engine::BoundsInt& box, const std::function<void(const Engine::Vector3Int&)>& function,
             bool includeMax = false);
Sequence<Engine::Vector3Int> GetV3Ints(const Engine::BoundsInt& box, bool includeMax = false);

/// Visits every integer point of the box between two corners, both included.
void Foreach(const Engine::Vector3Int& from, const Engine::Vector3Int& to,
             const std::function<void(const Engine::Vector3&)>& callback);

/// Unlike the other walks, z is the outer loop and x the inner.
Sequence<Engine::Vector3Int> GetV3Ints(const Engine::Vector3Int& size, bool includeMax = false);

OrderedSet<Engine::Vector2Int> CreateHashSet(const Engine::Vector2Int& size);

bool IsInBounds(const Engine::Vector2Int& size, const Engine::Vector2Int& point);
bool Include(const Engine::Vector3Int& size, const Engine::Vector3Int& target);
bool IsInBounds(const Engine::BoundsInt& box, const Engine::Vector3Int& p);
inline bool IsInBounds(const Engine::BoundsInt& box, int x, int y, int z) { return IsInBounds(box, {x, y, z}); }

/// For each of `Vector2Directions` that has any, the cells from the point's neighbour out to the edge of the size.
OrderedMap<Engine::Vector2Int, std::vector<Engine::Vector2Int>> Get4DirectionFromPoint(const Engine::Vector2Int& size,
                                                                                       const Engine::Vector2Int& point);

/// A box of the given size at a random position inside 0 to `maxBounds`.
Engine::BoundsInt GenerateRandomBounds(const Engine::Vector3Int& maxBounds, const Engine::Vector3Int& size);

/// Adds and subtracts cells in wrapping 32-bit arithmetic.
template <glm::length_t N>
glm::vec<N, int> WrappingSum(const glm::vec<N, int>& a, const glm::vec<N, int>& b) {
    return glm::vec<N, unsigned>(a) + glm::vec<N, unsigned>(b);
}
template <glm::length_t N>
glm::vec<N, int> WrappingDifference(const glm::vec<N, int>& a, const glm::vec<N, int>& b) {
    return glm::vec<N, unsigned>(a) - glm::vec<N, unsigned>(b);
}

/// The least and the greatest coordinate on each axis; for no cells, the greatest and the least int.
template <class Cell, class Cells>
std::pair<Cell, Cell> GetExtremes(const Cells& cells) {
    Cell min(std::numeric_limits<int>::max());
    Cell max(std::numeric_limits<int>::min());
    for (const Cell& cell : cells) {
        min = glm::min(min, cell);
        max = glm::max(max, cell);
    }
    return {min, max};
}

/// The size is max - min, so the greatest points lie on the max faces, which count as outside.
template <class Points>
Engine::BoundsInt GetBoundsInt(const Points& points) {
    const auto [min, max] = GetExtremes<Engine::Vector3Int>(points);
    return {min, WrappingDifference(max, min)};
}

/// A point that grows the box upward ends on its max face.
Engine::BoundsInt ExpandToInclude(const Engine::BoundsInt& bounds, const Engine::Vector3Int& point);

template <std::ranges::range Points>
Engine::BoundsInt ExpandToInclude(Engine::BoundsInt bounds, const Points& points) {
    for (const Engine::Vector3Int& point : points) bounds = ExpandToInclude(bounds, point);
    return bounds;
}

/// The steps from a cell to its 26 neighbours, from (-1, -1, -1) to (1, 1, 1) with z changing fastest.
inline constexpr std::array<Engine::Vector3Int, 26> NeighborOffsets = [] {
    std::array<Engine::Vector3Int, 26> offsets{};
    std::size_t count = 0;
    for (int i = 0; i < 27; ++i) {
        if (i != 13) offsets[count++] = {i / 9 - 1, i / 3 % 3 - 1, i % 3 - 1};
    }
    return offsets;
}();

} // namespace Utils
