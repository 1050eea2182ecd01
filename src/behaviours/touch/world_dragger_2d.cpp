/*
 * Drags an object across a plane. A press records the object's position and where it was grabbed,
 * each drag event computes a new position from these, and the release raises an event. `Back`
 * returns to the position recorded by the last accepted press.
 */
#include "behaviours/touch/world_dragger_2d.h"

#include "engine/content/fields.h"
#include "utils/pointers.h"

namespace Quillmoor {
using namespace Engine;

void WorldDragger2D::Describe(Fields<WorldDragger2D>& fields) {
    fields.Add("_onPointerDown", &WorldDragger2D::_onPointerDown);
    fields.Add("_onRelease", &WorldDragger2D::_onRelease);
    fields.Add("_lockedAxis", &WorldDragger2D::_lockedAxis);
    fields.Add("_maxDragDistance", &WorldDragger2D::_maxDragDistance);
    fields.Method("SetLock", &WorldDragger2D::SetLock);
    fields.Method("Back", &WorldDragger2D::Back);
}

void WorldDragger2D::OnPointerDown(const PointerEvent& pointer) {
    if (_isLocked) return;
    _pointerDownPosition = transform().position();
    _isDragging = true;
    // Without this offset the object's origin would jump to the pointer on the first move.
    _dragOffset = pointer.hit.worldPosition - transform().position();
    _onPointerDown(*this);
}

void WorldDragger2D::OnDrag(const PointerEvent& pointer) {
    if (!_isLocked) Move(pointer);
}

void WorldDragger2D::OnPointerUp(const PointerEvent&) {
    // The flag is cleared even while locked, so locking in mid-drag cannot leave it set; only the
    // release event is held back.
    _isDragging = false;
    if (!_isLocked) OnRelease();
}

void WorldDragger2D::Move(const PointerEvent& pointer) {
    const int locked = static_cast<int>(_lockedAxis);
    const auto onPlane = Utils::TryGetWorldPositionFromPressCurrentRaycast(pointer, locked);
    if (!onPlane) return;
    Vector3 position = *onPlane - _dragOffset;
    // The object keeps its own coordinate on the locked axis, whatever the plane and the offset
    // gave.
    position[locked] = transform().position()[locked];
    if (_maxDragDistance > 0 && glm::distance(position, _pointerDownPosition) > _maxDragDistance) {
        const Vector3 away = position - _pointerDownPosition;
        const Vector3 direction = glm::length(away) > 1e-5f ? glm::normalize(away) : Vector3();
        // With a limit of 5 and a press position at the origin, a target of (6, 0, 8) is 10 away
        // and becomes (3, 0, 4).
        position = _pointerDownPosition + direction * _maxDragDistance;
    }
    transform().SetPosition(position);
}

void WorldDragger2D::OnRelease() { _onRelease(*this); }

Tween::Handle WorldDragger2D::Back(float duration) { return Tween::Move(transform(), _pointerDownPosition, duration); }

} // namespace Quillmoor
