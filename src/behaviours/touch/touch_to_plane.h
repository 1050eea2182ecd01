#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
}

namespace Quillmoor {

/// Projects each pointer event through a camera onto a world plane across one axis, and passes on where the pointer
/// went down and where it is now on that plane.
class TouchToPlane final : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerClickHandler {
public:
    struct EventData {
        Engine::PointerEvent pointerEvent;
        Engine::Vector3 pressWorldPosition;
        Engine::Vector3 worldPosition;

        Engine::Vector3 GetWorldOffset() const { return worldPosition - pressWorldPosition; }
    };
    using EventDelegate = Engine::Event<const EventData&>;

    static void Describe(Engine::Fields<TouchToPlane>& fields);

    void OnPointerDown(const Engine::PointerEvent& pointer) override { Raise(onPointerDown, pointer); }
    void OnBeginDrag(const Engine::PointerEvent& pointer) override { Raise(onBeginDrag, pointer); }
    void OnDrag(const Engine::PointerEvent& pointer) override { Raise(onDrag, pointer); }
    void OnEndDrag(const Engine::PointerEvent& pointer) override { Raise(onEndDrag, pointer); }
    void OnPointerUp(const Engine::PointerEvent& pointer) override { Raise(onPointerUp, pointer); }
    void OnPointerClick(const Engine::PointerEvent& pointer) override { Raise(onPointerClick, pointer); }

    /// Nothing when either ray misses the plane. Throws when there is no camera.
    std::optional<EventData> TryCreateEvent(const Engine::PointerEvent& pointer) const;

    /// The main camera when empty.
    Engine::Ref<Engine::Camera> camera;
    /// The plane's normal: 0 x, 1 y, 2 z.
    int vector3Index = 1;
    /// The plane's coordinate on that axis.
    float targetPoint = 0;

    EventDelegate onPointerDown;
    EventDelegate onBeginDrag;
    EventDelegate onDrag;
    EventDelegate onEndDrag;
    EventDelegate onPointerUp;
    EventDelegate onPointerClick;

private:
    void Raise(const EventDelegate& event, const Engine::PointerEvent& pointer) const;
};

/// Turns its object while it is dragged, and lets it spin on after release.
class Spinner final : public Engine::Behaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Fields<Spinner>& fields);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent& pointer) override;

private:
    Tween::Handle _tweener;
};

} // namespace Quillmoor
