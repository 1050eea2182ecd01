/*
 * Turns gestures, keys and text into scripted input events, each booked for the coming frame,
 * which is then run at once. The finger's methods all end in Send, which keeps the position, so a
 * lift or a cancel happens where the pointer last was. All fingers share the script of one device
 * in the running engine and are told apart by their ids.
 */
#include "support/finger.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace Testing {

using namespace Engine;
using Type = InputEvent::Type;

namespace {

// The frame that the next Step runs: at a count of 7, the event is booked for 8.
int NextFrameNumber() { return Time::frameCount() + 1; }

void RunFrame() { Runtime::Current().Step(1.0f / 60); }

void Play(InputEvent event) {
    ScriptedDevice().script().Add(NextFrameNumber(), std::move(event));
    RunFrame();
}

} // namespace

ScriptedInput& ScriptedDevice() {
    IInputDevice* current = Device<IInputDevice>();
    // Later calls end here, so the script grows from action to action. The device found on the
    // first call is handed on to the scripted one.
    if (auto* scripted = dynamic_cast<ScriptedInput*>(current)) return *scripted;
    const auto scripted = std::make_shared<ScriptedInput>(InputScript(), current);
    Runtime::Current().Provide<IInputDevice>(scripted);
    return *scripted;
}

void Finger::Press(const Vector2& position) { Send(Type::PointerDown, position); }

void Finger::Move(const Vector2& position) { Send(Type::PointerMove, position); }

void Finger::Release() { Send(Type::PointerUp, _position); }

void Finger::Cancel() { Send(Type::PointerCancel, _position); }

void Finger::Tap(const Vector2& position) {
    Press(position);
    Release();
}

void Finger::Press(const SceneObject& object) { Press(ScreenPointOf(object)); }

void Finger::Tap(const SceneObject& object) { Tap(ScreenPointOf(object)); }

void Finger::Drag(const Vector2& from, const Vector2& to) {
    Press(from);
    Move(to);
    Release();
}

void Finger::Send(Type type, const Vector2& position) {
    _position = position;
    Play({.type = type, .pointerId = _id, .position = position});
}

void PressKey(Key key) {
    ScriptedDevice().script().AddKeyPress(NextFrameNumber(), key);
    RunFrame();
}

void HoldKey(Key key) { Play({.type = Type::KeyDown, .key = key}); }

void ReleaseKey(Key key) { Play({.type = Type::KeyUp, .key = key}); }

void TypeText(std::string_view text) { Play({.type = Type::Text, .text = std::string(text)}); }

} // namespace Testing
