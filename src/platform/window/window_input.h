#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/input/input_device.h"

union SDL_Event;

namespace Platform {

class GlWindow;

/// The window's events: the mouse as a finger, real fingers, keys and text. It also passes on pausing, low memory
/// and closing to the runtime.
class WindowInput final : public Engine::IInputDevice {
public:
    explicit WindowInput(std::shared_ptr<GlWindow> window) : _window(std::move(window)) {}

    void Poll(int frame, std::vector<Engine::InputEvent>& events) override;
    void SetTyping(bool isTyping) override;

private:
    /// A finger's own id, or the mouse.
    using Source = std::pair<std::int64_t, std::int64_t>;
    struct Pointer {
        std::optional<Source> heldBy;
        Engine::Vector2 position;
    };

    void Translate(const SDL_Event& event, std::vector<Engine::InputEvent>& events);
    /// `shares` count from the window's top left.
    void Point(Engine::InputEvent::Type type, Source source, Engine::Vector2 shares,
               std::vector<Engine::InputEvent>& events);
    void CancelPointers(std::vector<Engine::InputEvent>& events);

    std::shared_ptr<GlWindow> _window;
    /// By pointer id: each press takes the lowest that is free.
    std::array<Pointer, 10> _pointers;
};

} // namespace Platform
