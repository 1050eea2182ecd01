#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Piles copies of a template into a heap whose footprint and turn shrink with height along two curves.
class Heaper final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Heaper>& fields);

    void Heap() { Heap(_object, _amount); }
    /// Replaces the last heap. No template, no heap.
    void Heap(Engine::Ref<Engine::SceneObject> obj, int amount);
    /// The root given, or its own transform.
    Engine::Transform& GetHeapedRoot() const;
    /// The heap's box in world space, scaled but not turned by the root.
    Engine::Bounds GetBounds() const;

    const std::vector<Engine::Ref<Engine::SceneObject>>& heaped() const { return _heaped; }

private:
    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Engine::Transform> _headpedRoot;
    /// The range of the copies' origins, in the root's space.
    Engine::Bounds _heapBounds{{}, {1, 1, 1}};
    /// The footprint's share of the box, by height from 0 to 1.
    Engine::Curve _heapBoundsCurve = Engine::Curve::Linear(0, 1, 1, 0);
    Engine::Vector3 _randomRotationMin{0, -180, 0};
    Engine::Vector3 _randomRotationMax{0, 180, 0};
    /// The share of the turn limits, by height from 0 to 1.
    Engine::Curve _rotationCurve = Engine::Curve::Linear(0, 1, 1, 0);
    int _amount = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> _heaped;
};

} // namespace Quillmoor
