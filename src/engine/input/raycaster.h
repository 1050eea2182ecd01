#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Finds what is under a pointer. Every running one is asked when a pointer goes down, in each frame while it is held,
/// and when it is released.
class Raycaster : public Behaviour {
public:
    /// Appends what it finds at `pointer.position`. A hit's raycaster and screen position are filled in for it.
    virtual void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) = 0;
    /// The camera through which it looks, if any.
    virtual Ref<Camera> eventCamera() const { return nullptr; }

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
