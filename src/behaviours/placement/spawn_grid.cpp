/*
 * Turns the cells of a grid into positions about a centre, and draws random cells from it. It
 * keeps no transform: callers pass one to each call that needs it, and the same grid can serve
 * several. The gizmos take their cells and positions from the same methods as callers do.
 */
#include "behaviours/placement/spawn_grid.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/scene/transform.h"
#include "utils/cells.h"
#include "utils/random.h"

namespace Quillmoor {
using namespace Engine;

void SpawnGrid::Describe(Fields<SpawnGrid>& fields) {
    fields.Add("_grid", &SpawnGrid::_grid);
    fields.Add("_center", &SpawnGrid::_center);
    fields.Add("_unitPerCell", &SpawnGrid::_unitPerCell);
}

std::vector<Vector3Int> SpawnGrid::GetCells() const {
    std::vector<Vector3Int> cells;
    Utils::Foreach(_grid, [&](const Vector3Int& cell) { cells.push_back(cell); });
    return cells;
}

std::vector<Vector3Int> SpawnGrid::GetRandomCells(int count) const {
    std::vector<Vector3Int> cells = GetCells();
    // A negative count must stop here, before the cast below makes it a huge size. The default
    // grid has 1000 cells, so 1000 returns them all in random order and 1001 throws.
    if (count < 0 || count > std::ssize(cells)) {
        throw std::out_of_range(fmt::format("A grid of {} cells has no {} distinct cells.", cells.size(), count));
    }
    std::vector<Vector3Int> drawn;
    drawn.reserve(static_cast<size_t>(count));
    // The cells stay distinct because each draw takes its cell out of this local list.
    for (int i = 0; i < count; ++i) drawn.push_back(Utils::PickRandom(cells));
    return drawn;
}

Vector3 SpawnGrid::CalcUnitPerCellOnWorld(const Transform& transform) const {
    return transform.TransformVector(_unitPerCell);
}

Vector3 SpawnGrid::GetWorldCellPosition(const Transform& transform, const Vector3Int& cell) const {
    const Vector3 offset = Utils::GetPositionByCell(_grid, cell, CalcUnitPerCellOnWorld(transform));
    return transform.TransformPoint(_center + offset);
}

Vector3 SpawnGrid::GetLocalCellPosition(const Transform&, const Vector3Int& cell) const {
    // Centre and cell size are in local space already, so nothing is mapped.
    return _center + Utils::GetPositionByCell(_grid, cell, _unitPerCell);
}

void SpawnGrid::OnDrawGizmos(const Transform& transform) const {
    // Cubes are drawn a little small so that neighbours show apart: a size of 2 becomes 1.9.
    const Vector3 size = CalcUnitPerCellOnWorld(transform) * 0.95f;
    for (const Vector3Int& cell : GetCells()) {
        Shared<DebugLines>().DrawGizmoCube(GetWorldCellPosition(transform, cell), size);
    }
}

} // namespace Quillmoor
