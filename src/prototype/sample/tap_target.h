#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor::Prototype {

/// Something in a level that the player taps. Its object needs a collider, and the camera a physics raycaster.
class TapTarget final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& pointer) override;

    Engine::Event<> onTap;
};

} // namespace Quillmoor::Prototype
