/*
 * Keeps the latest event of each held pointer, relays events to subscribers, and derives a pinch
 * from the first two pointers kept. Pointer events change the list as they arrive, while the pinch
 * is measured once per update from whatever the list then holds. The listener functions at the end
 * connect an object's own handlers to the relayed events and disconnect them again.
 */
#include "behaviours/touch/touch_controller.h"

#include "engine/content/fields.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "utils/pointers.h"

namespace Quillmoor {
using namespace Engine;

void TouchController::Describe(Fields<TouchController>& fields) {
    fields.Add("_virtualMultiTouchKeyCode", &TouchController::_virtualMultiTouchKeyCode);
    fields.Add("_pinchClearance", &TouchController::_pinchClearance);
}

void TouchController::OnPointerDown(const PointerEvent& pointer) {
    // The list is updated before the event goes out, so subscribers that read `pointerEvents` find
    // this pointer in it.
    AddPointerEvent(pointer);
    onPointerDownEvent(pointer);
}

void TouchController::OnBeginDrag(const PointerEvent& pointer) {
    AddPointerEvent(pointer);
    onBeginDragEvent(pointer);
}

void TouchController::OnDrag(const PointerEvent& pointer) {
    AddPointerEvent(pointer);
    onDragEvent(pointer);
}

// The pointer stays held until it is released.
void TouchController::OnEndDrag(const PointerEvent& pointer) { onEndDragEvent(pointer); }

void TouchController::OnPointerUp(const PointerEvent& pointer) {
    // The twin is dropped along with its pointer whether or not the key is still held, since a
    // twin gets no release of its own.
    for (const int id : {pointer.pointerId, GenerateVirtualPointerId(pointer.pointerId)}) {
        RemovePointerEvent(id);
        _pinchPointers.erase(id);
    }
    onPointerUpEvent(pointer);
}

bool TouchController::RemovePointerEvent(int pointerId) {
    return std::erase_if(_pointerEvents, [&](const PointerEvent& each) { return each.pointerId == pointerId; }) > 0;
}

void TouchController::AddPointerEvent(const PointerEvent& pointer) {
    // Removing before adding keeps one entry per pointer and moves the one heard last to the end.
    RemovePointerEvent(pointer.pointerId);
    _pointerEvents.push_back(pointer);
    if (!_virtualMultiTouch) return;
    PointerEvent twin = CreateVirtualPointer(pointer);
    RemovePointerEvent(twin.pointerId);
    _pointerEvents.push_back(std::move(twin));
}

PointerEvent TouchController::CreateVirtualPointer(const PointerEvent& pointer) {
    const Vector2 center = Vector2(Screen::size() / 2);
    PointerEvent twin;
    // On a screen of 1000 by 800 the centre is (500, 400), so a touch at (600, 500) is mirrored to
    // (400, 300).
    twin.position = pointer.position - 2.0f * (pointer.position - center);
    // Pointer 0 gets a twin numbered -1073741824, far from small pointer ids.
    twin.pointerId = GenerateVirtualPointerId(pointer.pointerId);
    return twin;
}

void TouchController::OnUpdate() {
    if (_pointerEvents.size() >= 2) {
        const PointerEvent& a = _pointerEvents[0];
        const PointerEvent& b = _pointerEvents[1];
        // A report needs the same pair as in the last update. Starting with no distance, the first
        // update stores the pair, the second measures it, and the third is the first that can
        // report.
        if (_pinchPointers.contains(a.pointerId) && _pinchPointers.contains(b.pointerId)) {
            const float distance = glm::distance(Utils::CalcNormalizedPosition(a), Utils::CalcNormalizedPosition(b));
            if (_pinchDistance != 0 && std::abs(_pinchDistance) > _pinchClearance) {
                // Going from 0.30 to 0.35 reports 0.05; fingers closing in report a negative
                // change.
                onPinchEvent(distance - _pinchDistance);
            }
            _pinchDistance = distance;
        } else {
            // A new pair is first compared with the last distance of the pair it replaces.
            _pinchPointers.clear();
        }
        _pinchPointers.insert_or_assign(a.pointerId, a);
        _pinchPointers.insert_or_assign(b.pointerId, b);
    } else if (!_pinchPointers.empty()) {
        _pinchPointers.clear();
        // Zero marks the distance as unmeasured, so the next pair measures before it reports.
        _pinchDistance = 0;
    }
    // The key is read here and not in the pointer events, so a change affects only the events that
    // come after this update.
    _virtualMultiTouch = Input::IsKeyHeld(_virtualMultiTouchKeyCode);
}

void TouchControlListener::InitializeListener(SceneObject& object, Ref<TouchController>& controller) {
    controller = FindInScenes<TouchController>();
    InitializeListener(object, controller.get());
}

namespace {

/// Calls `visit(event, handler, method)` for the first handler of each kind on the object.
template <class Visit>
void ForEachHandler(SceneObject& object, TouchController& controller, Visit visit) {
    // The handler type is deduced from the method passed in, which ties each event below to its
    // interface. Kinds that the object lacks are skipped.
    const auto each = [&]<class Handler>(TouchController::PointerEventDelegate& event,
                                         void (Handler::*method)(const PointerEvent&)) {
        if (const Ref<Handler> handler = object.Find<Handler>()) visit(event, *handler, method);
    };
    each(controller.onPointerDownEvent, &IPointerDownHandler::OnPointerDown);
    each(controller.onBeginDragEvent, &IBeginDragHandler::OnBeginDrag);
    each(controller.onDragEvent, &IDragHandler::OnDrag);
    each(controller.onEndDragEvent, &IEndDragHandler::OnEndDrag);
    each(controller.onPointerUpEvent, &IPointerUpHandler::OnPointerUp);
}

} // namespace

void TouchControlListener::InitializeListener(SceneObject& object, TouchController* controller) {
    if (!controller) return;
    ForEachHandler(object, *controller, [](auto& event, auto& handler, auto method) { event.Add(&handler, method); });
}

void TouchControlListener::DeinitializeListener(SceneObject& object, Ref<TouchController> controller) {
    // The controller may already be gone during teardown. If the search finds none either, there
    // is nothing left to unbind.
    if (!controller) controller = FindInScenes<TouchController>();
    if (!controller) return;
    ForEachHandler(object, *controller, [](auto& event, auto& handler, auto method) {
        // The handler is known here only by its interface, so the cast crosses over to the
        // `Object` part of the same instance.
        event.Remove(dynamic_cast<const Object*>(&handler), method);
    });
}

} // namespace Quillmoor
