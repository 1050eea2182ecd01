/*
 * Drains SDL's queue at each Poll and appends engine events in the order they arrive, while window
 * and application events go straight to the window or the runtime. Mouse and fingers both pass
 * through Point, which gives each press a slot in _pointers. The slot's index is the pointer's id
 * until a release or a loss of focus frees it.
 */
#include "platform/window/window_input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/runtime.h"
#include "platform/window/gl_window.h"

namespace Platform {
using namespace Engine;
namespace {

using Type = InputEvent::Type;

// SDL reserves this touch id for the mouse, so the mouse can be held in a slot like a finger
// without being taken for one.
constexpr std::pair<std::int64_t, std::int64_t> Mouse{SDL_MOUSE_TOUCHID, 0};

// A key that the engine has no name for becomes Key::None, which Translate drops.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        // The back button of an Android device acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        // SDL's names for the others are the engine's.
        default: return ParseKey(SDL_GetKeyName(code)).value_or(Key::None);
    }
}

} // namespace

void WindowInput::Poll(int /*frame*/, std::vector<InputEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
}

void WindowInput::SetTyping(bool isTyping) { isTyping ? SDL_StartTextInput() : SDL_StopTextInput(); }

void WindowInput::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    const auto finger = [&](Type type) {
        // SDL gives finger positions as shares of the window already; mouse positions come in
        // window coordinates and need ToShares.
        Point(type, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y}, events);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Point(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, Mouse,
                  _window->ToShares(event.button.x, event.button.y), events);
            break;
        case SDL_MOUSEMOTION:
            Point(Type::PointerMove, Mouse, _window->ToShares(event.motion.x, event.motion.y), events);
            break;
        case SDL_FINGERDOWN: finger(Type::PointerDown); break;
        case SDL_FINGERMOTION: finger(Type::PointerMove); break;
        case SDL_FINGERUP: finger(Type::PointerUp); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and each repeat is passed on as
            // another KeyDown.
            if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) {
                events.push_back({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = key});
            }
            break;
        case SDL_TEXTINPUT: events.push_back({.type = Type::Text, .text = event.text.text}); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Measured at once, so that pointer events later in the same batch are scaled to
                // the new size.
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: _window->Measure(); break;
                // The release may go to another window, which would leave a pointer held for good.
                // Losing focus does not pause the game; being minimized does.
                case SDL_WINDOWEVENT_FOCUS_LOST: CancelPointers(events); break;
                case SDL_WINDOWEVENT_MINIMIZED: Runtime::Current().NotifyPause(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::Current().NotifyPause(false); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: Runtime::Current().NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Runtime::Current().NotifyPause(false); break;
        case SDL_APP_LOWMEMORY: Runtime::Current().NotifyLowMemory(); break;
        case SDL_QUIT: Runtime::Current().Quit(); break;
        default: break;
    }
}

void WindowInput::Point(Type type, Source source, Vector2 shares, std::vector<InputEvent>& events) {
    // Shares count from the top left, but the engine's y grows upwards: in a window of 800 by 600,
    // shares (0.25, 0.25) become (200, 450).
    const Vector2 position = Vector2(shares.x, 1 - shares.y) * Vector2(_window->mode().size);
    auto pointer = std::ranges::find(_pointers, std::optional(source), &Pointer::heldBy);
    // A source without a slot gets the first free one when it presses. Its other events are
    // dropped, apart from the hovering mouse, as is a press when no slot is free.
    if (pointer == _pointers.end()) {
        if (type == Type::PointerDown)
            pointer = std::ranges::find(_pointers, std::optional<Source>(), &Pointer::heldBy);
        // The mouse hovers as the first pointer, unless a finger has that.
        if (type == Type::PointerMove && source == Mouse && !_pointers.front().heldBy) pointer = _pointers.begin();
        if (pointer == _pointers.end()) return;
    }
    // Hovering does not claim the slot, so a finger may still take it.
    if (type == Type::PointerDown) pointer->heldBy = source;
    if (type == Type::PointerUp) pointer->heldBy.reset();
    pointer->position = position;
    // The index is computed after the slot is freed, so the release still carries the id of its
    // press.
    events.push_back({type, int(pointer - _pointers.begin()), position});
}

void WindowInput::CancelPointers(std::vector<InputEvent>& events) {
    for (int id = 0; Pointer & pointer : _pointers) {
        if (pointer.heldBy) events.push_back({Type::PointerCancel, id, pointer.position});
        // A finger that stays down has now lost its slot, so its moves and its release are ignored
        // until it presses again.
        pointer.heldBy.reset();
        ++id;
    }
}

} // namespace Platform
