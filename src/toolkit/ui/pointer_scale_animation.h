/*
 * Declares a press effect whose enlarged scale, duration and ease can be set per object, while the
 * resting scale is taken from the object itself on creation.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Quillmoor {

/// Enlarges its object while it is pressed, and springs it back on release.
class PointerScaleAnimation final : public Engine::Behaviour,
                                    public Engine::IPointerDownHandler,
                                    public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Fields<PointerScaleAnimation>& fields);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

private:
    void OnCreate() override;

    // Replaces the local scale and does not multiply it: an object resting at 0.8 goes to 1.25,
    // not to 1.
    Engine::Vector3 _pointerDownScale{1.25f};
    float _animationDuration = 0.35f;
    Ease _easeType = Ease::OutBounce;

    Engine::Vector3 _defaultScale;
    Tween::Handle _tween;
};

} // namespace Quillmoor
