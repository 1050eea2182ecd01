#pragma once

#include "engine/input/raycaster.h"
#include "engine/scene/layers.h"

namespace Engine {

/// On a camera's object: lets pointers hit the colliders that the camera sees, triggers included.
class PhysicsRaycaster final : public Raycaster {
public:
    static void Describe(Fields<PhysicsRaycaster>& fields);

    LayerMask layers = LayerMask::All();

    void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;
    Ref<Camera> eventCamera() const override;
};

} // namespace Engine
