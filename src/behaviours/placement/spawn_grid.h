#pragma once

#include <vector>

#include "engine/content/fields_fwd.h"
#include "engine/math/vector.h"

namespace Engine {
class Transform;
}

namespace Quillmoor {

/// A grid of cells spread evenly about a centre, in some transform's space.
class SpawnGrid {
public:
    static void Describe(Engine::Fields<SpawnGrid>& fields);

    SpawnGrid() = default;
    SpawnGrid(const Engine::Vector3Int& grid, const Engine::Vector3& center, const Engine::Vector3& unitPerCell)
        : _grid(grid), _center(center), _unitPerCell(unitPerCell) {}

    const Engine::Vector3Int& grid() const { return _grid; }

    /// x in the outer loop, z in the inner.
    std::vector<Engine::Vector3Int> GetCells() const;
    /// That many distinct cells, in the order drawn. Throws when there are not so many.
    std::vector<Engine::Vector3Int> GetRandomCells(int count) const;
    /// The cell size turned and scaled by the transform.
    Engine::Vector3 CalcUnitPerCellOnWorld(const Engine::Transform& transform) const;
    /// The transform's scale counts twice here: once in the cell size, once in the mapping.
    Engine::Vector3 GetWorldCellPosition(const Engine::Transform& transform, const Engine::Vector3Int& cell) const;
    Engine::Vector3 GetLocalCellPosition(const Engine::Transform& transform, const Engine::Vector3Int& cell) const;
    /// Edit-time drawing.
    void OnDrawGizmos(const Engine::Transform& transform) const;

private:
    Engine::Vector3Int _grid{10, 10, 10};
    Engine::Vector3 _center;
    Engine::Vector3 _unitPerCell{1, 1, 1};
};

} // namespace Quillmoor
