#pragma once

#include <vector>

#include "engine/content/bound_event.h"
#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Makes a random number of copies of random templates at random points, turns and scales inside a box, a while after
/// each time it is enabled.
class RandomInstantiator final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<RandomInstantiator>& fields);

    /// The count is drawn anew before every copy, so small counts are likelier than under one draw.
    void InstantiateAll();
    /// One copy; none without a template.
    Engine::Ref<Engine::SceneObject> Instantiate();
    /// A point of the box, in world space.
    Engine::Vector3 GetRandomPoint() const;

    Engine::BoundEvent<Engine::SceneObject&>& onInstantiate() { return _onInstantiate; }

private:
    void OnEnable() override;
    static Engine::Routine CoInstantiate(Engine::Ref<RandomInstantiator> self, float delay);

    std::vector<Engine::Ref<Engine::SceneObject>> _prefabs;
    /// The scene's root when empty.
    Engine::Ref<Engine::Transform> _parent;
    int _minAmount = 1;
    /// Never reached.
    int _maxAmount = 10;
    /// In its own space.
    Engine::Bounds _bounds{{}, {10, 10, 10}};
    Engine::Vector3 _minRotation;
    Engine::Vector3 _maxRotation{360, 360, 360};
    Engine::Vector3 _minScale{0.5f, 0.5f, 0.5f};
    Engine::Vector3 _maxScale{1.5f, 1.5f, 1.5f};
    float _delay = 0;
    /// Only `InstantiateAll` makes copies.
    bool _manualInstantiate = false;
    Engine::BoundEvent<Engine::SceneObject&> _onInstantiate;
};

} // namespace Quillmoor
