#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace Engine {

struct InputEvent {
    /// A cancelled pointer is released without a click, as when the window loses focus.
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    /// The mouse and the first finger are 0. A pointer may also move while it is up.
    int pointerId = 0;
    /// Screen pixels from the bottom left.
    Vector2 position;
    /// A key that repeats goes down again without having gone up.
    Key key = Key::None;
    /// Typed characters, in UTF-8.
    std::string text;

    bool isPointer() const { return type <= Type::PointerCancel; }
};

/// Where touches and keys come from.
class IInputDevice {
public:
    virtual ~IInputDevice() = default;

    /// Appends, in order, what happened since the last call. Called once, at the start of each frame.
    virtual void Poll(int frame, std::vector<InputEvent>& events) = 0;

    /// Told when a text field takes and gives up the keyboard.
    virtual void SetTyping(bool /*isTyping*/) {}
};

} // namespace Engine
