#pragma once

#include "engine/input/pointer_handlers.h"
#include "toolkit/components/qm_behaviour.h"

namespace Quillmoor {

/// An interface arrow that, while a drag goes on anywhere on the screen, points from the press toward the finger. It
/// hears the scene's touch controller, so it keeps hearing while hidden.
class DirectionalArrow final : public QmBehaviour,
                               public Engine::IPointerDownHandler,
                               public Engine::IDragHandler,
                               public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Fields<DirectionalArrow>& fields);

    /// Binds the arrow to the touch controller, once.
    void Init();
    void Show();
    void Hide();

    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    /// In shares of the screen.
    float _normalizedMinDistance = 0.05f;
    /// From the anchor, in the canvas's units.
    float _anchoredPositionDistance = 200;
    bool _hideWhenPointerUp = true;
    bool _autoInit = true;
    bool _isInit = false;
};

} // namespace Quillmoor
