/*
 * Answers questions about the shape of a set of grid cells, and whether a polyline winds around a
 * point. The cell functions add offsets to a cell and look the neighbours up in the set: flat
 * regions use the eight offsets below, while the 3D check uses its own list and serves the
 * templates in the header. Nothing is kept between calls.
 */
#include "utils/regions.h"

#include "engine/core/log.h"

namespace Utils {
using namespace Engine;

namespace {

constexpr std::array<Vector2Int, 8> Ring{{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

} // namespace

OrderedSet<Vector2Int> GetBorder(const OrderedSet<Vector2Int>& points, bool diagonalCorner) {
    OrderedSet<Vector2Int> border;
    for (const Vector2Int& point : points) {
        for (const Vector2Int& offset : Ring) {
            // An offset that moves on both axes is a corner: a single cell has a border of 4
            // without corners and 8 with them.
            if (!diagonalCorner && offset.x != 0 && offset.y != 0) continue;
            const Vector2Int neighbor = WrappingSum(point, offset);
            // Several cells can reach the same neighbour, as (0, 0) and (2, 0) both reach (1, 0),
            // so a repeat is expected here.
            if (!points.contains(neighbor)) border.TryAdd(neighbor);
        }
    }
    return border;
}

OrderedSet<Vector2Int> GetInside(const OrderedSet<Vector2Int>& points) {
    OrderedSet<Vector2Int> inside;
    for (const Vector2Int& point : points) {
        const auto isFilled = [&](const Vector2Int& offset) { return points.contains(WrappingSum(point, offset)); };
        // A 3 by 3 block keeps only its middle cell.
        if (std::ranges::all_of(Ring, isFilled)) inside.TryAdd(point);
    }
    return inside;
}

// Counts the edges that cross the level of the target to its right, +1 going up and -1 going down.
// For the closed square (0, 0), (4, 0), (4, 4), (0, 4) and target (2, 2), only the right edge
// counts, giving 1. Fewer than two points give false.
bool IsSurrounding(std::span<const Vector2> points, const Vector2& target) {
    int winding = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2& from = points[i - 1];
        const Vector2& to = points[i];
        // One end is inclusive and the other strict, so a corner at the target's height is not
        // counted twice. It also leaves out level edges, which would divide by zero below.
        const bool isUpward = from.y <= target.y && target.y < to.y;
        const bool isDownward = to.y <= target.y && target.y < from.y;
        if (!isUpward && !isDownward) continue;
        const float edgeX = from.x + (target.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (target.x < edgeX) winding += isUpward ? 1 : -1;
    }
    return winding != 0;
}

bool Detail::LacksNeighbor(const std::pair<Vector3Int, Vector3Int>& extremes, const Vector3Int& p,
                           const std::function<bool(const Vector3Int&)>& contains) {
    const auto& [min, max] = extremes;
    for (const Vector3Int& offset : NeighborOffsets) {
        const Vector3Int n = WrappingSum(p, offset);
        const bool isOutside = glm::any(glm::lessThan(n, min)) || glm::any(glm::greaterThan(n, max));
        // A neighbour beyond the extremes cannot be in the region, so the lookup, which may be a
        // linear search, is skipped.
        if (isOutside || !contains(n)) {
            Log::Info("{}: ({}, {}, {})", isOutside ? "out of bounds" : "not contains", n.x, n.y, n.z);
            return true;
        }
    }
    return false;
}

} // namespace Utils
