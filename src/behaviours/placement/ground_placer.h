#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Finds the cells over a ground of colliders on which a box dropped from a height lands on something.
class GroundPlacer final : public Engine::Behaviour {
public:
    /// Whether the cell whose cast hit this may take an object.
    using CanPlaceDelegate = std::function<bool(const Engine::RaycastHit& hit)>;

    /// What `GetPlaceablePoints` finds, with the grid it laid to find it.
    struct PlaceablePoints {
        std::vector<Engine::Vector3Int> points;
        Engine::Bounds bounds;
        Engine::Vector3Int grids;
        /// The centre of cell (0, 0, 0).
        Engine::Vector3 origin;
    };

    static void Describe(Engine::Fields<GroundPlacer>& fields);

    const Engine::Vector3& cellSize() const { return _cellSize; }
    void SetCellSize(const Engine::Vector3& cellSize) { _cellSize = cellSize; }
    std::span<const Engine::Ref<Engine::Collider>> colliders() const { return _colliders; }
    /// The flattened ground, as `UpdateBounds` last found it.
    const Engine::Bounds& bounds() const { return _bounds; }

    void UpdateBounds() { _bounds = GetBounds(_colliders); }

    /// The colliders' world boxes together, flattened to no height. No colliders give a box of no cells.
    static Engine::Bounds GetBounds(std::span<const Engine::Ref<Engine::Collider>> colliders);
    /// Cells across x and z, rounding halves to even; none on an axis whose cell size is not above 0.
    static Engine::Vector3Int GetGrid(const Engine::Bounds& bounds, const Engine::Vector3& cellSize);
    static Engine::Vector3 GetPosition(const Engine::Bounds& bounds, const Engine::Vector3Int& point,
                                       const Engine::Vector3& cellSize);
    /// Drops a box of almost the cell's size from height `y` to `-y` over the cell. `layer` is a mask of the layers
    /// that count; 0 counts them all.
    static bool CanPlace(const Engine::Bounds& bounds, const Engine::Vector3Int& point, float y, int layer,
                         const Engine::Vector3& cellSize, const CanPlaceDelegate& delegateMethod = {});
    /// Every cell of the ground on which `CanPlace` is true, x in the outer loop and z in the inner.
    static PlaceablePoints GetPlaceablePoints(std::span<const Engine::Ref<Engine::Collider>> colliders, float y,
                                              int layer, const Engine::Vector3& cellSize,
                                              const CanPlaceDelegate& delegateMethod = {});

    /// Edit-time drawing: green where a cell can take an object, red where not.
    void DrawGizmos();

private:
    Engine::Vector3 _cellSize{1, 1, 1};
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Bounds _bounds;
};

} // namespace Quillmoor
