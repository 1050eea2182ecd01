#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
}

namespace Velmora::HyperCasual {

/// A banner that pops in over an echo of itself, which grows and fades. It hides itself when it starts.
class LevelComplete final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LevelComplete>& fields);

    void Show();
    void Hide();
    void ManualUpdate(float deltaTime);
    void SetEnableAnimation(bool enabled) { _animationEnabled = enabled; }

private:
    void OnStart() override { Hide(); }
    void OnUpdate() override;

    bool _autoUpdate = true;
    bool _animationEnabled = true;
    /// The speeds are rates of exponential approach, per second.
    float _mainScaleSpeed = 16;
    float _backScaleSpeed = 12;
    float _backMaxScale = 1.2f;
    float _backAlphaDecaySpeed = 4;
    Engine::Ref<Engine::Image> _back;
    Engine::Ref<Engine::Image> _main;
};

} // namespace Velmora::HyperCasual
