#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class RectTransform;
}

namespace Quillmoor {

/// Pushes a button's face down while it is pressed, and bounces it back.
class ButtonPressAnimation final : public Engine::Behaviour,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerExitHandler,
                                   public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Fields<ButtonPressAnimation>& fields);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnPointerExit(const Engine::PointerEvent& pointer) override { OnPointerUp(pointer); }
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// The face, which rests at an anchored y of 0.
    Engine::Ref<Engine::RectTransform> _root;
    float _pressY = -15;

    Tween::Handle _tweener;
    Engine::Vector2 _baseAnchorPosition;
};

} // namespace Quillmoor
