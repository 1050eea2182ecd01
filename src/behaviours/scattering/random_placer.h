#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// When created, puts a random number of copies into free random cells of its regions.
class RandomPlacer final : public Engine::Behaviour {
public:
    /// One region: a box in the space of its root, cut into cells that each take one copy at most.
    class Param {
    public:
        static void Describe(Engine::Fields<Param>& fields);

        /// Stops early when a hundred cells drawn in a row are taken. Without a template, a root or a cell it places
        /// nothing.
        std::vector<Engine::Ref<Engine::Transform>> Place() const;
        /// The box in world space, scaled but not turned by the root.
        Engine::Bounds GetBounds() const;
        /// Edit-time drawing, in the gizmo colour.
        void DrawGizmos() const;

    private:
        Engine::Vector3 CellSize() const;

        int _min = 10;
        /// Never reached.
        int _max = 20;
        Engine::Bounds _bounds{{}, {1, 1, 1}};
        Engine::Vector3Int _grid{1, 1, 1};
        std::vector<Engine::Ref<Engine::Transform>> _prefabs;
        Engine::Ref<Engine::Transform> _root;
    };

    static void Describe(Engine::Fields<RandomPlacer>& fields);

    const std::vector<Engine::Ref<Engine::Transform>>& placed() const { return _placed; }
    /// Edit-time drawing, each region in its own colour.
    void DrawGizmos() const;

private:
    void OnCreate() override;

    std::vector<Param> _paramList;
    std::vector<Engine::Ref<Engine::Transform>> _placed;
};

/// Moves its object to the centre of the renderers under a target, in a box that always holds the world's origin.
class CenterSetter final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<CenterSetter>& fields);

    void Place();

private:
    Engine::Ref<Engine::Transform> _targetRoot;
};

} // namespace Quillmoor
