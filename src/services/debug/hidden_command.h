#pragma once

#include <functional>

#include "engine/input/raycaster.h"

namespace Velmora {

/// Reads every press as a key of a 3 x 3 pad over the screen, 1 at the bottom left and 9 at the top right. It reports
/// no hit, so the presses reach the game as usual.
class HiddenCommand final : public Engine::Raycaster {
public:
    static void Describe(Engine::Fields<HiddenCommand>& fields);

    void Raycast(const Engine::PointerEvent& pointer, std::vector<Engine::PointerHit>& hits) override;
    Engine::Ref<Engine::Camera> eventCamera() const override;

    /// Called when the last presses spell the password.
    std::function<void()> onMatch;

private:
    void OnCreate() override;
    void CountPress(const Engine::Vector2& position);

    Engine::Ref<Engine::Camera> _camera;
    /// Empty switches it off.
    std::string _password;

    std::string _word;
    bool _isDown = false;
};

} // namespace Velmora
