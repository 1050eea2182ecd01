#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Body;
class Collider;
} // namespace Engine

namespace Quillmoor {

/// Resets a pool's items to their template's local pose and 3D physics switches.
class ItemFormat {
public:
    /// Looks up the template's body and collider, with the first item.
    void Enrol(const Engine::Component& prefab);
    /// Looks the item's up each time: a pool may hold tens of thousands of items, and hands one out seldom.
    void Apply(const Engine::Component& prefab, Engine::Component& item) const;

private:
    struct Parts {
        Engine::Ref<Engine::Body> body;
        Engine::Ref<Engine::Collider> collider;
    };

    bool _hasLookedAtPrefab = false;
    Parts _prefabParts;
};

} // namespace Quillmoor
