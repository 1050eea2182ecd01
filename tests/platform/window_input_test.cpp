/*
 * Checks how window system events become the engine's input. Each test pushes SDL events into
 * SDL's queue, has the input poll them in one go, and compares the resulting events as short
 * texts, in order. Pausing and quitting are read from the runtime instead, as they are not input
 * events.
 */
#include "platform/window/window_input.h"

#include <SDL.h>

#include "platform/window/gl_window.h"
#include "support/engine_test.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// A window of 16 x 16 pixels, fed with the events that the window system would send.
class WindowInputTest : public Testing::EngineTest {
protected:
    // SDL gives finger positions as fractions of the window with y pointing down, while the engine
    // counts pixels with y up: (0, 0) comes out as 0,16 and (1, 1) as 16,0.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event Button(Uint8 button, bool isDown) {
        return {.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                           .button = button,
                           .state = isDown,
                           .x = 4,
                           .y = 4}};
    }
    static SDL_Event Window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    // A key is written as its bare name, and a pointer event as type, id and position.
    std::vector<std::string> Send(std::vector<SDL_Event> sent) {
        for (SDL_Event& event : sent) SDL_PushEvent(&event);
        std::vector<InputEvent> events;
        _input.Poll(0, events);
        std::vector<std::string> lines;
        for (const InputEvent& event : events) {
            lines.push_back(event.key != Key::None ? std::string(EnumName(event.key))
                                                   : fmt::format("{} {} {},{}", EnumName(event.type), event.pointerId,
                                                                 event.position.x, event.position.y));
        }
        return lines;
    }

private:
    WindowInput _input{GlWindow::OpenOffscreen()};
};

// Finger 70 gets 0 and 71 gets 1. Lifting 70 frees 0 without renumbering 71, and the next finger,
// 72, takes the 0.
TEST_F(WindowInputTest, EachFingerKeepsTheLowestFreeId) {
    EXPECT_THAT(
        Send({Finger(SDL_FINGERDOWN, 70, 0, 0), Finger(SDL_FINGERDOWN, 71, 1, 1), Finger(SDL_FINGERUP, 70, 0, 0),
              Finger(SDL_FINGERMOTION, 71, 0.5f, 1), Finger(SDL_FINGERDOWN, 72, 0, 1)}),
        ElementsAre("PointerDown 0 0,16", "PointerDown 1 16,0", "PointerUp 0 0,16", "PointerMove 1 8,0",
                    "PointerDown 0 0,0"));
}

// The right button yields nothing. The release after the focus loss yields nothing either, since
// the cancel has already ended that press.
TEST_F(WindowInputTest, LosingFocusCancelsTheHeldMouseOnce) {
    EXPECT_THAT(Send({Button(SDL_BUTTON_RIGHT, true), Button(SDL_BUTTON_LEFT, true), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                      Button(SDL_BUTTON_LEFT, false)}),
                ElementsAre("PointerDown 0 4,12", "PointerCancel 0 4,12"));
}

TEST_F(WindowInputTest, EveryEngineKeyCanBePressed) {
    std::vector<SDL_Event> presses;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        presses.push_back(
            {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDL_GetKeyFromScancode(SDL_Scancode(code))}}});
    }
    const auto pressed = Send(presses);
    // Starts at 1 because 0 is Key::None. Scancodes that match no engine key do no harm, as the
    // check looks for each name anywhere in the list.
    for (int key = 1; key < KeyCount; ++key) EXPECT_THAT(pressed, testing::Contains(EnumName(Key(key))));
}

TEST_F(WindowInputTest, MinimisingPausesAndClosingQuits) {
    std::vector<bool> pauses;
    runtime().onPause.Add([&](bool isPaused) { pauses.push_back(isPaused); });
    Send({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_EQ(runtime().exitCode(), 0);
}

} // namespace
} // namespace Platform
