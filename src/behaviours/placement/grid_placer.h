#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Fills box-shaped regions, cell by cell, with copies of random templates once before its first frame, unless it
/// holds a layout already. Each copy is named after its cell.
class GridPlacer final : public Engine::Behaviour {
public:
    /// One region: a box in the space of its root, cut into cells, with ranges of cells that stay empty.
    template <class T>
    class Param {
    public:
        static void Describe(Engine::Fields<Param>& fields);

        const Engine::Vector3Int& grids() const { return _grids; }
        void SetGrids(const Engine::Vector3Int& grids) { _grids = grids; }
        std::span<const Engine::Ref<T>> prefabs() const { return _prefabs; }
        void SetPrefabs(std::vector<Engine::Ref<T>> prefabs) { _prefabs = std::move(prefabs); }
        Engine::Ref<Engine::Transform> root() const { return _root; }

        /// A copy of a random template in every cell that no area keeps empty, x in the outer loop and z in the
        /// inner. Without a template or a root it places nothing.
        std::vector<Engine::Ref<T>> Place(const std::function<void(T&)>& onGenerate = {}) const;
        /// Names the object after the cell and moves it there.
        void Place(T& obj, const Engine::Vector3Int& gridPosition) const;
        /// In the units of the box, not scaled by the root; 0 on an axis of no size or no cells.
        Engine::Vector3 GetUnitPerGrid() const;
        Engine::Vector3 GetPosition(const Engine::Vector3Int& cellPosition) const;
        /// The box in world space, scaled but not turned by the root.
        Engine::Bounds GetBounds() const;
        void AddNoPlaceArea(const Engine::BoundsInt& area) { _noPlaceAreas.push_back(area); }
        void AddNoPlaceArea(const Engine::Vector3Int& pos) { _noPlaceAreas.push_back({pos, {1, 1, 1}}); }
        bool IsInNoPlaceArea(const Engine::Vector3Int& cell) const;
        /// Edit-time drawing, in the gizmo colour.
        void DrawGizmos() const;

    private:
        Engine::Bounds _bounds{{}, {1, 1, 1}};
        Engine::Vector3Int _grids{1, 1, 1};
        std::vector<Engine::BoundsInt> _noPlaceAreas;
        std::vector<Engine::Ref<T>> _prefabs;
        Engine::Ref<Engine::Transform> _root;
    };

    static void Describe(Engine::Fields<GridPlacer>& fields);

    void Place();
    /// To every region.
    void AddNoPlaceArea(const Engine::BoundsInt& b);
    std::vector<Engine::Vector3Int> GetGrids() const;
    /// Throws for a region that does not exist.
    Engine::Vector3 GetPosition(const Engine::Vector3Int& cellPosition, int paramListIndex) const;
    /// Destroys every copy placed, at once.
    void Clear();
    std::vector<Engine::Ref<Engine::Transform>> GenerateList() const { return _placed; }

    std::span<Param<Engine::Transform>> paramList() { return _paramList; }
    /// Edit-time drawing, each region in its own colour.
    void DrawGizmos() const;

private:
    void OnStart() override;

    std::vector<Param<Engine::Transform>> _paramList;
    /// Kept with the scene, so that a layout made beforehand stays.
    std::vector<Engine::Ref<Engine::Transform>> _placed;
};

} // namespace Quillmoor
