/*
 * Fills each region's grid with random templates and remembers the copies in one list shared by
 * all regions. `OnStart` runs `Place` when that list is empty, `Place` appends what each region
 * returns, and `Clear` destroys the copies and empties the list. A region reads its no-place areas
 * while it places, so they must be added before `Place` and do not remove copies that already
 * stand. Placing, the gizmos and the public lookup share one position calculation, so a copy sits
 * where its preview cube is drawn.
 */
#include "behaviours/placement/grid_placer.h"

#include <stdexcept>

#include <fmt/core.h>

#include "behaviours/widgets/power_of_2.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/scene/transform.h"
#include "utils/cells.h"
#include "utils/random.h"
#include "utils/transforms.h"

namespace Quillmoor {
using namespace Engine;

template <class T>
void GridPlacer::Param<T>::Describe(Fields<Param>& fields) {
    fields.Add("_bounds", &Param::_bounds);
    fields.Add("_grids", &Param::_grids);
    fields.Add("_noPlaceAreas", &Param::_noPlaceAreas);
    fields.Add("_prefabs", &Param::_prefabs);
    fields.Add("_root", &Param::_root);
}

template <class T>
std::vector<Ref<T>> GridPlacer::Param<T>::Place(const std::function<void(T&)>& onGenerate) const {
    std::vector<Ref<T>> placed;
    if (_prefabs.empty() || !_root) return placed;
    Utils::Foreach(_grids, [&](const Vector3Int& cell) {
        if (IsInNoPlaceArea(cell)) return;
        // The template is drawn anew for each cell. An empty slot in the list is not drawn again:
        // it leaves that cell without a copy.
        const Ref<T>& prefab = _prefabs[Utils::GetRandomIndex(_prefabs)];
        if (!prefab) return;
        const Ref<T> copy = Instantiate(prefab, _root);
        // The cell is appended to whatever name the object has, so the copy first takes the
        // template's plain name: "Rock" in cell (2, 0, 1) becomes "Rock(2, 0, 1)".
        copy->gameObject().SetName(prefab->gameObject().name());
        Place(*copy, cell);
        // Runs after the naming and the move, so the callback can change both.
        if (onGenerate) onGenerate(*copy);
        placed.push_back(copy);
    });
    return placed;
}

template <class T>
void GridPlacer::Param<T>::Place(T& obj, const Vector3Int& gridPosition) const {
    SceneObject& object = obj.gameObject();
    object.SetName(fmt::format("{}({}, {}, {})", object.name(), gridPosition.x, gridPosition.y, gridPosition.z));
    object.transform().SetPosition(GetPosition(gridPosition));
}

template <class T>
Vector3 GridPlacer::Param<T>::GetUnitPerGrid() const {
    Vector3 unit;
    for (int axis = 0; axis < 3; ++axis) {
        const float size = _bounds.size[axis];
        // A size of 6 over 4 cells gives 1.5. The test on the cell count also keeps the division
        // away from zero.
        unit[axis] = size == 0 || _grids[axis] <= 0 ? 0 : size / static_cast<float>(_grids[axis]);
    }
    return unit;
}

template <class T>
Vector3 GridPlacer::Param<T>::GetPosition(const Vector3Int& cellPosition) const {
    return GetBounds().center + Utils::GetPositionByCell(_grids, cellPosition, GetUnitPerGrid());
}

template <class T>
Bounds GridPlacer::Param<T>::GetBounds() const {
    // Without a root the box is taken as it stands.
    return _root ? Utils::Transform(_bounds, *_root) : _bounds;
}

template <class T>
bool GridPlacer::Param<T>::IsInNoPlaceArea(const Vector3Int& cell) const {
    return std::ranges::any_of(_noPlaceAreas, [&](const BoundsInt& area) {
        for (int axis = 0; axis < 3; ++axis) {
            // An area covers a half-open range on each axis, and a negative size reaches
            // backwards: position 2 with size 3 covers 2, 3 and 4, with size -3 it covers -1, 0
            // and 1. A size of 0 on any axis covers no cell.
            const int from = area.position[axis];
            const int to = from + area.size[axis];
            if (cell[axis] < std::min(from, to) || cell[axis] >= std::max(from, to)) return false;
        }
        return true;
    });
}

template <class T>
void GridPlacer::Param<T>::DrawGizmos() const {
    if (!_root) return;
    const Vector3 size = GetUnitPerGrid();
    Utils::Foreach(_grids,
                   [&](const Vector3Int& cell) { Shared<DebugLines>().DrawGizmoCube(GetPosition(cell), size); });
}

// The member bodies stand in this source file, so a region of another component type needs its own
// line here to link.
template class GridPlacer::Param<Transform>;

void GridPlacer::Describe(Fields<GridPlacer>& fields) {
    fields.Add("_paramList", &GridPlacer::_paramList);
    fields.Add("_placed", &GridPlacer::_placed);
    fields.Method("Place", &GridPlacer::Place);
    fields.Method("Clear", &GridPlacer::Clear);
}

void GridPlacer::OnStart() {
    // Counts entries, not living objects: a list whose copies were destroyed elsewhere still stops
    // the placing.
    if (_placed.empty()) Place();
}

void GridPlacer::Place() {
    for (const Param<Transform>& param : _paramList) {
        // Appends without looking at what stands already, so a second call without `Clear` puts a
        // second set of copies into the cells.
        for (const Ref<Transform>& copy : param.Place()) _placed.push_back(copy);
    }
}

void GridPlacer::AddNoPlaceArea(const BoundsInt& b) {
    for (Param<Transform>& param : _paramList) param.AddNoPlaceArea(b);
}

std::vector<Vector3Int> GridPlacer::GetGrids() const {
    std::vector<Vector3Int> grids;
    grids.reserve(_paramList.size());
    for (const Param<Transform>& param : _paramList) grids.push_back(param.grids());
    return grids;
}

Vector3 GridPlacer::GetPosition(const Vector3Int& cellPosition, int paramListIndex) const {
    // The sign is tested before the cast below, which would turn -1 into a huge index. The cell
    // itself is not checked here.
    if (paramListIndex < 0 || paramListIndex >= std::ssize(_paramList)) {
        throw std::out_of_range(fmt::format("There is no region {} of {}.", paramListIndex, _paramList.size()));
    }
    return _paramList[static_cast<size_t>(paramListIndex)].GetPosition(cellPosition);
}

void GridPlacer::Clear() {
    for (const Ref<Transform>& copy : _placed) {
        // The list refers to transforms, but the whole object has to go. Copies already destroyed
        // are skipped.
        if (copy) DestroyImmediate(Ref<Object>(&copy->gameObject()));
    }
    _placed.clear();
}

void GridPlacer::DrawGizmos() const {
    DebugLines& lines = Shared<DebugLines>();
    for (size_t i = 0; i < _paramList.size(); ++i) {
        // The colour is state on the shared drawer and the region's own drawing does not set it,
        // so it has to be set before each region.
        lines.gizmoColor = PowerOf2::GetColor(static_cast<int>(i));
        _paramList[i].DrawGizmos();
    }
}

} // namespace Quillmoor
