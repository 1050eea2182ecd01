#pragma once

#include <string_view>

#include "engine/input/input_script.h"
#include "engine/scene/scene_object.h"

// Input for tests, through the path that a real device takes. Each action runs one frame, in which it happens.
namespace Testing {

/// The running engine's scripted device, which is installed on first use. Its script is a record of every action.
Engine::ScriptedInput& ScriptedDevice();

/// Positions are screen pixels from the bottom left.
class Finger {
public:
    explicit Finger(int id = 0) : _id(id) {}

    void Press(const Engine::Vector2& position);
    void Move(const Engine::Vector2& position);
    void MoveBy(const Engine::Vector2& offset) { Move(_position + offset); }
    void Release();
    /// Lifts it as a window that loses focus does.
    void Cancel();
    /// Two frames.
    void Tap(const Engine::Vector2& position);
    /// At the middle of its rectangle, or else at its origin as the main camera sees it. Whatever covers that point
    /// takes the press.
    void Press(const Engine::SceneObject& object);
    void Tap(const Engine::SceneObject& object);
    /// Three frames.
    void Drag(const Engine::Vector2& from, const Engine::Vector2& to);

private:
    void Send(Engine::InputEvent::Type type, const Engine::Vector2& position);

    int _id;
    Engine::Vector2 _position;
};

/// Down and up within the frame.
void PressKey(Engine::Key key);
void HoldKey(Engine::Key key);
void ReleaseKey(Engine::Key key);
void TypeText(std::string_view text);

} // namespace Testing
