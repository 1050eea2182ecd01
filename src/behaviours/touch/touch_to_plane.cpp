/*
 * Turns screen pointers into points on a world plane, and separately spins an object by dragging.
 * The projector casts one ray for the press and one for the current position, and raises an event
 * only if both meet the plane. The spinner follows the pointer directly, then hands over to a
 * tween on release.
 */
#include "behaviours/touch/touch_to_plane.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "utils/segments.h"
#include "utils/tweens.h"

namespace Quillmoor {
using namespace Engine;

void TouchToPlane::Describe(Fields<TouchToPlane>& fields) {
    fields.Add("camera", &TouchToPlane::camera);
    fields.Add("vector3Index", &TouchToPlane::vector3Index);
    fields.Add("targetPoint", &TouchToPlane::targetPoint);
}

std::optional<TouchToPlane::EventData> TouchToPlane::TryCreateEvent(const PointerEvent& pointer) const {
    const Ref<Camera> eye = camera ? camera : Camera::Main();
    if (!eye) throw std::logic_error("TouchToPlane needs a camera.");
    // Both rays use the camera as it is now, so the press point shifts if the camera moves during
    // a drag.
    const auto press =
        Utils::TryGetPositionOnRay(eye->ScreenPointToRay(pointer.pressPosition), vector3Index, targetPoint);
    if (!press) return std::nullopt;
    const auto current = Utils::TryGetPositionOnRay(eye->ScreenPointToRay(pointer.position), vector3Index, targetPoint);
    if (!current) return std::nullopt;
    return EventData{pointer, *press, *current};
}

void TouchToPlane::Raise(const EventDelegate& event, const PointerEvent& pointer) const {
    // Without subscribers no projection is made, and a missing camera does not throw.
    if (event.empty()) return;
    if (const auto data = TryCreateEvent(pointer)) event(*data);
}

// Spinner

void Spinner::Describe(Fields<Spinner>&) {}

void Spinner::OnPointerDown(const PointerEvent&) { Utils::Kill(_tweener); }

void Spinner::OnBeginDrag(const PointerEvent&) { Utils::Kill(_tweener); }

void Spinner::OnDrag(const PointerEvent& pointer) {
    const Vector2 delta = pointer.delta;
    // Multiplying from the left turns the object about the world's axes, whatever its present
    // rotation.
    transform().SetRotation(Math::Euler({delta.y, -delta.x, 0}) * transform().rotation());
}

void Spinner::OnEndDrag(const PointerEvent& pointer) {
    Utils::Kill(_tweener);
    const Vector2 delta = pointer.delta;
    const float speed = glm::length(delta);
    // The added turn grows with the square of the speed. A last delta of (3, 4) has speed 5, which
    // adds 200 degrees on x and -150 on y over a duration of 0.5.
    const Vector3 end = transform().eulerAngles() + Vector3(delta.y, -delta.x, 0) * speed * 10.0f;
    _tweener = Tween::RotateTo(transform(), Math::Euler(end), speed * 0.1f).SetEase(Ease::OutSine);
}

} // namespace Quillmoor
