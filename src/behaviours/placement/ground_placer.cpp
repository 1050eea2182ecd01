/*
 * Lays a grid over the flattened world box of some colliders and casts a box down over each cell
 * to learn where something is hit. `GetPlaceablePoints` chains the static steps: bounds, then
 * grid, then one `CanPlace` per cell. `DrawGizmos` takes the same path with the component's own
 * colliders and cell size. The steps share no state, so a caller using them singly must pass the
 * same bounds and cell size to each, or the cells will not line up.
 */
#include "behaviours/placement/ground_placer.h"

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/physics/collider.h"
#include "utils/bounds.h"
#include "utils/cells.h"

namespace Quillmoor {
using namespace Engine;

namespace {

int CountCells(float length, float cellSize) {
    // Written as negated comparisons so that NaN is refused too. The count is rounded, so the grid
    // may not match the length: 5 over cells of 2 gives 2 cells and leaves 1 unit bare, while 7
    // gives 4 cells, which reach 1 unit past the end.
    if (!(cellSize > 0) || !(length > 0) || !std::isfinite(length / cellSize)) return 0;
    return Math::RoundToInt(length / cellSize);
}

Vector3 CellCenter(const Bounds& bounds, const Vector3Int& point, const Vector3& cellSize, float y) {
    const Vector3 min = bounds.min();
    // Cells count from the minimum corner, and the half moves to the middle: with a minimum of -4
    // and cells of 2, cell 1 is centred on -4 + 2 * 1.5 = -1.
    return {min.x + cellSize.x * (static_cast<float>(point.x) + 0.5f), y,
            min.z + cellSize.z * (static_cast<float>(point.z) + 0.5f)};
}

} // namespace

void GroundPlacer::Describe(Fields<GroundPlacer>& fields) {
    fields.Add("_cellSize", &GroundPlacer::_cellSize);
    fields.Add("_colliders", &GroundPlacer::_colliders);
    fields.Method("UpdateBounds", &GroundPlacer::UpdateBounds);
}

Bounds GroundPlacer::GetBounds(std::span<const Ref<Collider>> colliders) {
    std::vector<Bounds> boxes;
    for (const Ref<Collider>& collider : colliders) {
        if (collider) boxes.push_back(collider->bounds());
    }
    if (boxes.empty()) return {};
    const Bounds all = Utils::GetBounds(boxes);
    // Flattening keeps the centre, so the box's minimum y is the middle height of the ground.
    return {all.center, {all.size.x, 0, all.size.z}};
}

Vector3Int GroundPlacer::GetGrid(const Bounds& bounds, const Vector3& cellSize) {
    return {CountCells(bounds.size.x, cellSize.x), 1, CountCells(bounds.size.z, cellSize.z)};
}

Vector3 GroundPlacer::GetPosition(const Bounds& bounds, const Vector3Int& point, const Vector3& cellSize) {
    return CellCenter(bounds, point, cellSize, bounds.min().y + cellSize.y * 0.5f);
}

bool GroundPlacer::CanPlace(const Bounds& bounds, const Vector3Int& point, float y, int layer, const Vector3& cellSize,
                            const CanPlaceDelegate& delegateMethod) {
    const LayerMask layers = layer == 0 ? LayerMask::All() : LayerMask{static_cast<std::uint32_t>(layer)};
    const Ray path{CellCenter(bounds, point, cellSize, y), -Axis::Up};
    // The cast takes half extents, and the 0.99 keeps the box from touching what fills the
    // neighbouring cells. `y` is a world height: 50 sends the box 100 units, down to -50. It can
    // hit anything on the layers, not just the colliders that gave the bounds.
    const auto hit = Physics::BoxCast(path, cellSize * (0.99f * 0.5f), {}, 2 * y, layers);
    if (!hit) return false;
    return !delegateMethod || delegateMethod(*hit);
}

GroundPlacer::PlaceablePoints GroundPlacer::GetPlaceablePoints(std::span<const Ref<Collider>> colliders, float y,
                                                               int layer, const Vector3& cellSize,
                                                               const CanPlaceDelegate& delegateMethod) {
    PlaceablePoints found;
    found.bounds = GetBounds(colliders);
    found.grids = GetGrid(found.bounds, cellSize);
    found.origin = GetPosition(found.bounds, {}, cellSize);
    Utils::Foreach(found.grids, [&](const Vector3Int& cell) {
        if (CanPlace(found.bounds, cell, y, layer, cellSize, delegateMethod)) found.points.push_back(cell);
    });
    return found;
}

void GroundPlacer::DrawGizmos() {
    UpdateBounds();
    DebugLines& lines = Shared<DebugLines>();
    Utils::Foreach(GetGrid(_bounds, _cellSize), [&](const Vector3Int& cell) {
        // Casts from height 50 against every layer and without a delegate, so a caller's own rule
        // does not show in the colours.
        lines.gizmoColor = CanPlace(_bounds, cell, 50, 0, _cellSize) ? Colors::Green : Colors::Red;
        lines.DrawGizmoCube(GetPosition(_bounds, cell, _cellSize), _cellSize);
    });
}

} // namespace Quillmoor
