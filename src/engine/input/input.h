#pragma once

#include <span>

#include "engine/input/input_device.h"

namespace Engine {

struct Touch {
    int id = 0;
    /// Screen pixels from the bottom left.
    Vector2 position;
};

/// The state of keys and fingers. It is read once, at the start of a frame, and holds for all of that frame.
namespace Input {

bool IsKeyHeld(Key key);
/// Whether the key went down in this frame.
bool WasKeyPressed(Key key);

/// The fingers that are down, oldest first. The mouse is one while its button is held.
std::span<const Touch> touches();
/// Where a pointer was last seen, down or not.
Vector2 pointerPosition();
inline bool isPointerHeld() { return !touches().empty(); }

/// All that happened since the last frame, in order.
std::span<const InputEvent> events();

/// While a text field has the keyboard, keys appear in `events` only.
void SetTyping(bool isTyping);

/// The runtime's first step of a frame.
void Read();

} // namespace Input
} // namespace Engine
