#pragma once

#include <vector>

#include "engine/input/input_device.h"
#include "engine/input/pointer_event.h"

namespace Engine {

/// Turns each frame's input into calls of pointer handlers.
class PointerRouter {
public:
    /// How many pixels a pointer must travel before its press becomes a drag.
    static constexpr float DragThreshold = 6;

    void Add(Raycaster& raycaster);
    void Remove(Raycaster& raycaster);

    /// What the pointer would touch.
    PointerHit Raycast(const PointerEvent& pointer);

    /// The runtime's pointer step of a frame.
    void Route();
    /// Ends every press without a click, as when something takes the screen over. Not for a pointer handler to call.
    void CancelPresses();

private:
    struct Press {
        PointerEvent pointer;
        /// The latest position read, which handlers may not have heard yet.
        Vector2 target;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
        /// The object hit and its parents, innermost first.
        std::vector<Ref<SceneObject>> entered;
        bool isNew = true;
    };

    void Begin(const InputEvent& event);
    void Move(Press& press);
    void End(Press& press, bool isCancelled);
    static void Hover(Press& press, Ref<SceneObject> object);
    static void Drag(Press& press);

    std::vector<Raycaster*> _raycasters;
    std::vector<PointerHit> _hits;
    std::vector<Press> _presses;
};

} // namespace Engine
