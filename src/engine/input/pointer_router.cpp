/*
 * Follows each pointer from press to release and tells scene objects about it. `Route` goes
 * through the frame's events: a down begins a press, moves only update its `target`, and an up or
 * cancel ends it. Presses still held are then moved once each, which casts again, updates the
 * hovered objects and may start or continue a drag. The handlers' objects are chosen when the
 * press begins, and a drag can later take the press away from them.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/raycaster.h"

namespace Engine {
namespace {

// Gives null for a component that is not running, so it neither attracts an event nor receives
// one.
template <class Handler>
Handler* AsRunning(Component& component) {
    return component.isRunning() ? static_cast<Handler*>(Detail::CasterOf<Handler>()(component)) : nullptr;
}

Ref<SceneObject> ParentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

/// The object itself or its first parent that handles this kind of event.
template <class Handler>
Ref<SceneObject> FindHandling(Ref<SceneObject> object) {
    for (; object; object = ParentOf(*object)) {
        for (const auto& component : object->components()) {
            if (AsRunning<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
void Tell(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& pointer) {
    // The object and its component count are checked anew in each round, because a handler may
    // change both.
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        if (auto* handler = AsRunning<Handler>(*object->components()[i])) Guard([&] { (handler->*method)(pointer); });
    }
}

// Stratum and sorting order are swapped between the sides so that higher wins, while the smaller
// distance wins: order 5 beats order 3 at any distance within one stratum.
bool IsInFront(const PointerHit& a, const PointerHit& b) {
    return std::tuple(b.stratum, b.sortingOrder, a.distance) < std::tuple(a.stratum, a.sortingOrder, b.distance);
}

} // namespace

void PointerRouter::Add(Raycaster& raycaster) { _raycasters.push_back(&raycaster); }

void PointerRouter::Remove(Raycaster& raycaster) { std::erase(_raycasters, &raycaster); }

PointerHit PointerRouter::Raycast(const PointerEvent& pointer) {
    _hits.clear();
    // By index, because being asked may make a raycaster switch others on or off; newest first, because of two canvases
    // with one sorting order the newer is drawn on top.
    for (size_t i = _raycasters.size(); i-- > 0;) {
        // A raycaster that was just asked may have removed several others, leaving this index past
        // the end.
        if (i >= _raycasters.size()) continue;
        Raycaster& raycaster = *_raycasters[i];
        size_t next = _hits.size();
        Guard([&] { raycaster.Raycast(pointer, _hits); });
        for (; next < _hits.size(); ++next) _hits[next].raycaster = raycaster;
    }
    std::erase_if(_hits, [](const PointerHit& hit) { return !hit.object; });
    // Of equal hits the first is taken, which makes the newest raycaster win a tie.
    PointerHit best = _hits.empty() ? PointerHit() : *std::ranges::min_element(_hits, IsInFront);
    best.screenPosition = pointer.position;
    return best;
}

void PointerRouter::Route() {
    using Type = InputEvent::Type;
    for (const InputEvent& event : Input::events()) {
        if (!event.isPointer()) continue;
        const auto press =
            std::ranges::find(_presses, event.pointerId, [](const Press& each) { return each.pointer.pointerId; });
        if (press == _presses.end()) {
            if (event.type == Type::PointerDown) Begin(event);
            continue;
        }
        // Moves are merged: steps of 3 and 4 pixels along one line reach the handlers as a single
        // delta of 7. A cancel keeps the last target.
        if (event.type != Type::PointerCancel) press->target = event.position;
        if (event.type == Type::PointerUp || event.type == Type::PointerCancel) {
            End(*press, event.type == Type::PointerCancel);
            _presses.erase(press);
        }
    }
    for (Press& press : _presses) {
        const bool isNew = std::exchange(press.isNew, false);
        // `Begin` has already cast for a new press, so it moves now only if the pointer has
        // travelled since. Older presses are cast again even when still, as the scene may have
        // changed beneath them.
        if (!isNew || press.target != press.pointer.position) Move(press);
    }
}

void PointerRouter::CancelPresses() {
    for (Press& press : std::exchange(_presses, {})) End(press, true);
}

void PointerRouter::Begin(const InputEvent& event) {
    Press& press = _presses.emplace_back();
    PointerEvent& pointer = press.pointer;
    pointer.pointerId = event.pointerId;
    pointer.position = pointer.pressPosition = press.target = event.position;
    pointer.mayClick = true;
    pointer.hit = pointer.pressHit = Raycast(pointer);
    if (pointer.hit.raycaster) pointer.pressCamera = pointer.hit.raycaster->eventCamera();

    const Ref<SceneObject> object = pointer.hit.object;
    Hover(press, object);
    // All three are looked up before any down handler runs, since that handler may change the
    // hierarchy.
    press.clicked = FindHandling<IPointerClickHandler>(object);
    press.dragged = FindHandling<IDragHandler>(object);
    press.pressed = FindHandling<IPointerDownHandler>(object);
    Tell(press.pressed, &IPointerDownHandler::OnPointerDown, pointer);
    // With no down handler, the click handler's object, or else one with an up handler, takes the
    // press and will hear its release.
    if (!press.pressed) press.pressed = press.clicked ? press.clicked : FindHandling<IPointerUpHandler>(object);
}

void PointerRouter::Move(Press& press) {
    PointerEvent& pointer = press.pointer;
    pointer.delta = press.target - pointer.position;
    pointer.position = press.target;
    pointer.hit = Raycast(pointer);
    Hover(press, pointer.hit.object);
    if (pointer.delta != Vector2()) Drag(press);
}

void PointerRouter::End(Press& press, bool isCancelled) {
    PointerEvent& pointer = press.pointer;
    pointer.mayClick = false;
    // Brings position and hit up to the release, so the click is judged by what is there now. This
    // may also begin a drag: down and up 20 pixels apart in one frame still give begin, drag and
    // end.
    Move(press);
    Tell(press.pressed, &IPointerUpHandler::OnPointerUp, pointer);
    // Both sides may be empty, and then `Tell` does nothing.
    if (!isCancelled && press.clicked == FindHandling<IPointerClickHandler>(pointer.hit.object)) {
        Tell(press.clicked, &IPointerClickHandler::OnPointerClick, pointer);
    }
    if (pointer.isDragging) Tell(press.dragged, &IEndDragHandler::OnEndDrag, pointer);
    Hover(press, nullptr);
}

void PointerRouter::Hover(Press& press, Ref<SceneObject> object) {
    auto& entered = press.entered;
    if (entered.empty() ? !object : entered.front() == object) return;

    // Parents of the new object stay entered: going from one child to its sibling exits the first
    // child but not their common parent.
    std::erase_if(entered, [&](const Ref<SceneObject>& each) {
        if (each && object && object->transform().IsChildOf(each->transform())) return false;
        Tell(each, &IPointerExitHandler::OnPointerExit, press.pointer);
        return true;
    });
    // Climbs until it meets an object already entered, inserting at growing depth to keep the
    // innermost first. The parent is fetched before the handler runs, which might move the object
    // elsewhere.
    for (int depth = 0; object && std::ranges::find(entered, object) == entered.end(); ++depth) {
        const Ref<SceneObject> parent = ParentOf(*object);
        entered.insert(entered.begin() + depth, object);
        Tell(object, &IPointerEnterHandler::OnPointerEnter, press.pointer);
        object = parent;
    }
}

void PointerRouter::Drag(Press& press) {
    PointerEvent& pointer = press.pointer;
    if (!press.dragged) return;
    if (!pointer.isDragging) {
        // Measured straight from the press position, so trembling within 6 pixels never adds up to
        // a drag.
        if (glm::distance(pointer.position, pointer.pressPosition) < DragThreshold) return;
        pointer.isDragging = true;
        Tell(press.dragged, &IBeginDragHandler::OnBeginDrag, pointer);
        // If one object has both the press and the drag, it keeps them and can still be clicked on
        // release.
        if (press.pressed != press.dragged) {
            Tell(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer);
            press.clicked = nullptr;
            pointer.mayClick = false;
        }
    }
    Tell(press.dragged, &IDragHandler::OnDrag, pointer);
}

} // namespace Engine
