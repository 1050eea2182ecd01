#pragma once

#include "engine/input/pointer_event.h"

// A component gets pointer events by implementing these. An event goes to the object that was hit or, failing that,
// to its first parent with a running handler of that kind; there it goes to every such handler.
namespace Engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& pointer) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& pointer) = 0;
};

/// A press and a release over the same handler. It comes after the pointer-up.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;
};

/// Enter and exit go to the object hit and to all its parents, from the press to the release.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& pointer) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& pointer) = 0;
};

/// Begin and end go to the object that has the drag handler.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& pointer) = 0;
};

/// At most once a frame, and only when the pointer has moved. A drag that begins ends another object's press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& pointer) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& pointer) = 0;
};

} // namespace Engine
