#pragma once

#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Sits on a full-screen interface element: keeps the pointers that touch it, passes their events on to subscribers,
/// measures a two-finger pinch, and while its key is held mirrors every touch through the screen's centre.
class TouchController final : public Engine::Behaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler,
                              public Engine::IPointerUpHandler {
public:
    using PointerEventDelegate = Engine::Event<const Engine::PointerEvent&>;
    /// Takes the change of the pinch's distance, in shares of the screen.
    using PinchEvent = Engine::Event<float>;

    static void Describe(Engine::Fields<TouchController>& fields);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

    /// Removes every entry of that pointer, and tells whether there was any.
    bool RemovePointerEvent(int pointerId);
    /// Puts the pointer last, with its mirrored twin after it while the key is held.
    void AddPointerEvent(const Engine::PointerEvent& pointer);
    /// The pointer mirrored through the screen's centre, with its own id; it has nothing else.
    static Engine::PointerEvent CreateVirtualPointer(const Engine::PointerEvent& pointer);
    static int GenerateVirtualPointerId(int pointerId) { return pointerId - 0x40000000; }

    /// The pointers held, oldest news first.
    const std::vector<Engine::PointerEvent>& pointerEvents() const { return _pointerEvents; }

    PointerEventDelegate onPointerDownEvent;
    PointerEventDelegate onBeginDragEvent;
    PointerEventDelegate onDragEvent;
    PointerEventDelegate onEndDragEvent;
    PointerEventDelegate onPointerUpEvent;
    PinchEvent onPinchEvent;

private:
    void OnUpdate() override;

    std::vector<Engine::PointerEvent> _pointerEvents;
    std::map<int, Engine::PointerEvent> _pinchPointers;
    bool _virtualMultiTouch = false;
    Engine::Key _virtualMultiTouchKeyCode = Engine::Key::G;
    /// A pinch is reported only while the last distance measured is beyond this.
    float _pinchClearance = 0.1f;
    /// In shares of the screen; 0 until one has been measured.
    float _pinchDistance = 0;
};

/// Hands the screen-wide touches of the scene's touch controller to the pointer handlers on its own object.
class TouchControlListener final : public Engine::Behaviour {
public:
    /// Finds the scene's controller, keeps it in `controller`, and binds the object's handlers to it.
    static void InitializeListener(Engine::SceneObject& object, Engine::Ref<TouchController>& controller);
    /// Binds the first handler of each kind on the object to the controller's matching event. No controller, nothing.
    static void InitializeListener(Engine::SceneObject& object, TouchController* controller);
    /// Undoes that; without a live controller it looks for the scene's.
    static void DeinitializeListener(Engine::SceneObject& object, Engine::Ref<TouchController> controller);

private:
    void OnStart() override { InitializeListener(gameObject(), _controller); }
    void OnDestroy() override { DeinitializeListener(gameObject(), _controller); }

    Engine::Ref<TouchController> _controller;
};

} // namespace Quillmoor
