/*
 * Converts between grid cells and positions, walks cells lazily, and tests and builds integer
 * boxes. Functions that take a box first sort its corners with `CornersOf`, so a negative size
 * still describes a region. The sequences all draw their cells from `WalkBox`, and the callback
 * forms for boxes and corner pairs loop over those sequences. The 2D conversions and tests lend a
 * third axis to the 3D ones.
 */
#include "utils/cells.h"

#include <stdexcept>

#include "engine/math/random.h"
#include "utils/collections.h"
#include "utils/vectors.h"

namespace Utils {
using namespace Engine;

namespace {

/// A box's least and greatest corner. The far corner stops at the limits of int, so the box of no points stays empty.
std::pair<Vector3Int, Vector3Int> CornersOf(const BoundsInt& box) {
    Vector3Int far;
    for (const int axis : {0, 1, 2}) {
        // The sum is taken in 64 bits. The box of no points has position 2147483647 and size 1, so
        // its far corner stops at 2147483647, level with the near one.
        far[axis] = Math::Saturate(static_cast<long long>(box.position[axis]) + box.size[axis]);
    }
    // Position 5 with size -3 gives the corners 2 and 5.
    return {glm::min(box.position, far), glm::max(box.position, far)};
}

// The corners are taken by value because a coroutine keeps its own copies across suspensions,
// where references could dangle.
Walk<Vector3Int> WalkBox(Vector3Int min, Vector3Int max, bool includeMax) {
    const long long beyond = includeMax ? 1 : 0;
    // A 64-bit counter can pass the greatest int, which the loop must do to end when `includeMax`
    // is set and `max` is that value.
    for (long long x = min.x; x < max.x + beyond; ++x) {
        for (long long y = min.y; y < max.y + beyond; ++y) {
            for (long long z = min.z; z < max.z + beyond; ++z) co_yield Vector3Int(x, y, z);
        }
    }
}

Sequence<Vector3Int> CellsBetween(const Vector3Int& min, const Vector3Int& max, bool includeMax) {
    return Sequence<Vector3Int>([=] { return WalkBox(min, max, includeMax); });
}

bool IsBetween(const Vector3Int& min, const Vector3Int& max, const Vector3Int& p) {
    return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThan(p, max));
}

} // namespace

Vector3 GetPositionByCell(const Vector3Int& gridSize, const Vector3Int& gridPosition, const Vector3& unitPerGrid) {
    // Four cells of 2 units put cell 0 at -3 and cell 3 at 3. A size of 0 counts as 1, so an
    // unused axis gets no offset.
    return unitPerGrid * Vector3(gridPosition) + unitPerGrid * -0.5f * Vector3(glm::max(gridSize, 1) - 1);
}

Vector2 GetPositionByCell(const Vector2Int& gridSize, const Vector2Int& gridPosition, const Vector2& unitPerGrid) {
    return GetPositionByCell(Vector3Int(gridSize, 0), Vector3Int(gridPosition, 0), Vector3(unitPerGrid, 0));
}

Vector3Int GetCellPosition(const Vector3Int& cells, const Vector3& cellSize, const Vector3& position) {
    // Adding half the grid's extent moves the origin to its low corner. With four cells of 2
    // units, -3 gives 0.5 and so cell 0, while -5 gives -0.5, which floors to -1 rather than 0.
    const Vector3 units = (position + cellSize * Vector3(cells) * 0.5f) / cellSize;
    return {Math::FloorToInt(units.x), Math::FloorToInt(units.y), Math::FloorToInt(units.z)};
}

Vector2Int GetCellPosition(const Vector2Int& gridSize, const Vector2& unitPerGrid, const Vector2& position) {
    // The unused axis has a cell size of 1 because the position is divided by it.
    return GetCellPosition(Vector3Int(gridSize, 0), Vector3(unitPerGrid, 1), Vector3(position, 0));
}

void Foreach(const BoundsInt& box, const std::function<void(const Vector3Int&)>& function, bool includeMax) {
    if (function) Foreach(GetV3Ints(box, includeMax), function);
}

Sequence<Vector3Int> GetV3Ints(const BoundsInt& box, bool includeMax) {
    const auto [min, max] = CornersOf(box);
    return CellsBetween(min, max, includeMax);
}

void Foreach(const Vector3Int& from, const Vector3Int& to, const std::function<void(const Vector3&)>& callback) {
    Foreach(CellsBetween(glm::min(from, to), glm::max(from, to), true), callback);
}

Sequence<Vector3Int> GetV3Ints(const Vector3Int& size, bool includeMax) {
    return Sequence<Vector3Int>([size, includeMax]() -> Walk<Vector3Int> {
        // Walking the box with x and z exchanged, then swapping them back, makes x change fastest:
        // size (2, 1, 3) starts (0, 0, 0), (1, 0, 0), (0, 0, 1).
        const auto mirroredCells = CellsBetween({}, {size.z, size.y, size.x}, includeMax);
        for (const Vector3Int& cell : mirroredCells) co_yield Vector3Int(cell.z, cell.y, cell.x);
    });
}

OrderedSet<Vector2Int> CreateHashSet(const Vector2Int& size) {
    OrderedSet<Vector2Int> cells;
    Foreach(size, [&](const Vector2Int& cell) { cells.TryAdd(cell); });
    return cells;
}

bool IsInBounds(const Vector2Int& size, const Vector2Int& point) { return Include({size, 1}, {point, 0}); }

bool Include(const Vector3Int& size, const Vector3Int& target) { return IsBetween({}, size, target); }

bool IsInBounds(const BoundsInt& box, const Vector3Int& p) {
    const auto [min, max] = CornersOf(box);
    return IsBetween(min, max, p);
}

OrderedMap<Vector2Int, std::vector<Vector2Int>> Get4DirectionFromPoint(const Vector2Int& size,
                                                                       const Vector2Int& point) {
    OrderedMap<Vector2Int, std::vector<Vector2Int>> rays;
    for (const Vector2Int& direction : Vector2Directions) {
        // The point may lie anywhere, even at the limits of int, so the first step wraps instead
        // of overflowing. Later steps start from a cell inside the size.
        for (Vector2Int cell = WrappingSum(point, direction); IsInBounds(size, cell); cell += direction) {
            NewAndAddList(rays, direction, cell);
        }
    }
    return rays;
}

BoundsInt GenerateRandomBounds(const Vector3Int& maxBounds, const Vector3Int& size) {
    if (glm::any(glm::greaterThan(size, maxBounds)))
        throw std::invalid_argument("Size cannot be larger than maxBounds.");
    BoundsInt box{.size = size};
    for (const int axis : {0, 1, 2}) {
        // With a maximum of 10 and a size of 4, the last start that fits is 6 and the upper
        // argument is 7.
        box.position[axis] = Random::Range(0, Math::Saturate(1LL + maxBounds[axis] - size[axis]));
    }
    return box;
}

BoundsInt ExpandToInclude(const BoundsInt& bounds, const Vector3Int& point) {
    const auto [min, max] = CornersOf(bounds);
    return GetBoundsInt(std::array{min, max, point});
}

} // namespace Utils
