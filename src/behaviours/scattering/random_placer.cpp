/*
 * Fills regions with copies of templates, and separately centres an object on a group of
 * renderers. On creation the placer walks its regions in list order and gathers what each one
 * places. A region draws a count first, then a free cell and a template for each copy, and tracks
 * taken cells only for the length of that call.
 */
#include "behaviours/scattering/random_placer.h"

#include <fmt/core.h>

#include "behaviours/widgets/power_of_2.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "utils/cells.h"
#include "utils/grid.h"
#include "utils/random.h"
#include "utils/transforms.h"

namespace Quillmoor {
using namespace Engine;

namespace {

// Limits the search for a free cell, which could otherwise go on forever in a full grid.
constexpr int MaxDraws = 100;

} // namespace

void RandomPlacer::Param::Describe(Fields<Param>& fields) {
    fields.Add("_min", &Param::_min);
    fields.Add("_max", &Param::_max);
    fields.Add("_bounds", &Param::_bounds);
    fields.Add("_grid", &Param::_grid);
    fields.Add("_prefabs", &Param::_prefabs);
    fields.Add("_root", &Param::_root);
}

std::vector<Ref<Transform>> RandomPlacer::Param::Place() const {
    std::vector<Ref<Transform>> placed;
    // The grid is tested before anything is drawn or divided, because `CellSize` divides by the
    // cell count of each axis.
    if (_prefabs.empty() || !_root || glm::any(glm::lessThanEqual(_grid, Vector3Int(0)))) return placed;
    Utils::Grid3<bool> occupied(_grid);
    const int count = Random::Range(_min, _max);
    const Vector3 cellSize = CellSize();
    const Bounds box = GetBounds();
    for (int i = 0; i < count; ++i) {
        Vector3Int cell = Utils::GetRandom(_grid);
        int draws = 1;
        // The draw above counts as the first. On a grid of 2 by 2 by 1, at most four copies fit,
        // so a count of 10 ends in the early return below with those already placed.
        while (occupied[cell] && draws < MaxDraws) {
            cell = Utils::GetRandom(_grid);
            ++draws;
        }
        if (occupied[cell]) return placed;

        const Ref<Transform>& prefab = _prefabs[Utils::GetRandomIndex(_prefabs)];
        // An empty slot uses up one of the count but leaves the cell free, since the cell is
        // marked only after a copy exists.
        if (!prefab) continue;
        const Ref<Transform> copy = Instantiate(prefab, _root);
        copy->gameObject().SetName(fmt::format("{}({})", prefab->gameObject().name(), i));
        occupied[cell] = true;
        copy->SetPosition(box.center + Utils::GetPositionByCell(_grid, cell, cellSize));
        placed.push_back(copy);
    }
    return placed;
}

// A size of 10 over 4 cells gives 2.5. Callers must first make sure that the grid is above 0 on
// every axis.
Vector3 RandomPlacer::Param::CellSize() const {
    Vector3 size;
    for (int axis = 0; axis < 3; ++axis) {
        size[axis] = _bounds.size[axis] == 0 ? 0 : _bounds.size[axis] / static_cast<float>(_grid[axis]);
    }
    return size;
}

Bounds RandomPlacer::Param::GetBounds() const { return _root ? Utils::Transform(_bounds, *_root) : _bounds; }

void RandomPlacer::Param::DrawGizmos() const {
    // Unlike `Place`, this does not ask for templates, so a region can be laid out before it has
    // any.
    if (!_root || glm::any(glm::lessThanEqual(_grid, Vector3Int(0)))) return;
    const Bounds box = GetBounds();
    const Vector3 cellSize = CellSize();
    Utils::Foreach(_grid, [&](const Vector3Int& cell) {
        Shared<DebugLines>().DrawGizmoCube(box.center + Utils::GetPositionByCell(_grid, cell, cellSize), cellSize);
    });
}

void RandomPlacer::Describe(Fields<RandomPlacer>& fields) { fields.Add("_paramList", &RandomPlacer::_paramList); }

void RandomPlacer::OnCreate() {
    for (const Param& param : _paramList) {
        for (const Ref<Transform>& copy : param.Place()) _placed.push_back(copy);
    }
}

void RandomPlacer::DrawGizmos() const {
    for (size_t i = 0; i < _paramList.size(); ++i) {
        // The colour is shared state that the region's own drawing relies on, so it has to be set
        // before each call.
        Shared<DebugLines>().gizmoColor = PowerOf2::GetColor(static_cast<int>(i));
        _paramList[i].DrawGizmos();
    }
}

void CenterSetter::Describe(Fields<CenterSetter>& fields) {
    fields.Add("_targetRoot", &CenterSetter::_targetRoot);
    fields.Method("Place", &CenterSetter::Place);
}

void CenterSetter::Place() {
    if (!_targetRoot) return;
    // The box starts as a point at the origin and only grows. A single renderer reaching from 4 to
    // 6 on x gives a box from 0 to 6, and so a centre of 3. With no active renderer the object
    // goes to the origin.
    Bounds box;
    for (const Ref<Renderer>& renderer : _targetRoot->FindAllInChildren<Renderer>(Include::Active)) {
        const Bounds each = renderer->bounds();
        box = Bounds::FromMinMax(glm::min(box.min(), each.min()), glm::max(box.max(), each.max()));
    }
    transform().SetPosition(box.center);
}

} // namespace Quillmoor
