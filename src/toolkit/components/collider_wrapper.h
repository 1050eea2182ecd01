/*
 * Gives 3D and 2D colliders one interface, built on the search and dispatch of `ComponentWrapper`.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics2d/collider_2d.h"
#include "toolkit/components/component_wrapper.h"

namespace Quillmoor {

/// A 3D or a 2D collider.
class ColliderWrapper final : public ComponentWrapper<Engine::Collider, Engine::Collider2D> {
public:
    using ComponentWrapper::ComponentWrapper;

    bool Is3D() const { return IsA(); }
    // This can be true together with `Is3D()`; operations then go to the 3D collider.
    bool Is2D() const { return IsB(); }

    bool isTrigger() const;
    void SetTrigger(bool isTrigger) const;
    bool enabled() const;
    void SetEnabled(bool enabled) const;
    /// In the world.
    Engine::Bounds bounds() const;
};

} // namespace Quillmoor
