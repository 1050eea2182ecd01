/*
 * Holds one shared `State` that `Read` refills once a frame: it drops the last frame's events and
 * presses, polls the device and folds each event into the pointer position, the touches and the
 * key sets. The queries only look at that state. The spans they return view its vectors, so they
 * must not be kept past the next `Read`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>

#include "engine/core/shared.h"
#include "engine/core/time.h"

namespace Engine::Input {
namespace {

struct State {
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    Vector2 pointerPosition;
    std::bitset<KeyCount> heldKeys;
    std::bitset<KeyCount> pressedKeys;
    bool isTyping = false;

    void ApplyPointer(const InputEvent& event) {
        using Type = InputEvent::Type;
        if (event.type != Type::PointerCancel) pointerPosition = event.position;
        const auto touch = std::ranges::find(touches, event.pointerId, &Touch::id);
        if (touch == touches.end()) {
            // Only a press creates a touch; a move while up changes `pointerPosition` alone.
            if (event.type == Type::PointerDown) touches.push_back({event.pointerId, event.position});
        } else if (event.type == Type::PointerUp || event.type == Type::PointerCancel) {
            touches.erase(touch);
        } else {
            touch->position = event.position;
        }
    }

    void ApplyKey(const InputEvent& event) {
        if (event.key == Key::None) return;
        const auto index = static_cast<size_t>(event.key);
        const bool isDown = event.type == InputEvent::Type::KeyDown;
        // A repeated down finds the key held and is no new press. A down and up within one frame
        // still leaves the key pressed, though no longer held.
        if (isDown && !heldKeys.test(index)) pressedKeys.set(index);
        heldKeys.set(index, isDown);
    }

    bool Has(const std::bitset<KeyCount>& keys, Key key) const {
        const auto index = static_cast<size_t>(key);
        return !isTyping && index < keys.size() && keys[index];
    }
};

} // namespace

bool IsKeyHeld(Key key) {
    const State& state = Shared<State>();
    return state.Has(state.heldKeys, key);
}

bool WasKeyPressed(Key key) {
    const State& state = Shared<State>();
    return state.Has(state.pressedKeys, key);
}

std::span<const Touch> touches() { return Shared<State>().touches; }

Vector2 pointerPosition() { return Shared<State>().pointerPosition; }

std::span<const InputEvent> events() { return Shared<State>().events; }

void SetTyping(bool isTyping) {
    State& state = Shared<State>();
    state.isTyping = isTyping;
    // Presses already read this frame are dropped whether typing starts or ends, while `heldKeys`
    // survives, so a key still down counts as held again afterwards.
    state.pressedKeys.reset();
    if (auto* device = Device<IInputDevice>()) device->SetTyping(isTyping);
}

void Read() {
    State& state = Shared<State>();
    state.events.clear();
    state.pressedKeys.reset();
    if (auto* device = Device<IInputDevice>()) device->Poll(Time::frameCount(), state.events);
    for (const InputEvent& event : state.events) event.isPointer() ? state.ApplyPointer(event) : state.ApplyKey(event);
}

} // namespace Engine::Input
