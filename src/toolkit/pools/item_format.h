#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

namespace Engine {
class Body;
class Collider;
} // namespace Engine

namespace Quillmoor {

/// Resets a pool's items to their template's local pose and 3D physics switches.
class ItemFormat {
public:
    /// Looks up a new item's body and collider, and with the first item the template's.
    void Enrol(const Engine::Component& prefab, Engine::Component& item);
    void Apply(const Engine::Component& prefab, Engine::Component& item) const;

private:
    struct Parts {
        Engine::Ref<Engine::Body> body;
        Engine::Ref<Engine::Collider> collider;
    };

    bool _hasLookedAtPrefab = false;
    Parts _prefabParts;
    std::unordered_map<Engine::Ref<Engine::Component>, Parts> _itemParts;
};

} // namespace Quillmoor
