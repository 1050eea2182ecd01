#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace VavuroVero {

/// The time that a boost has left.
class CountdownItem final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<CountdownItem>& fields);

    /// Adds to the time that is left, and refills the gauge.
    CountdownItem& SetCountdown(Engine::Ref<Engine::Sprite> icon, float duration,
                                std::function<void(CountdownItem&)> onComplete);
    float secondsLeft() const { return _timer; }
    void Hide();

    Engine::Ref<Engine::Image> gauge;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Image> _icon;
    Quillmoor::UI::TextWrapper _timerText;
    float _duration = 180;
    float _timer = 0;
    std::function<void(CountdownItem&)> _onCountdownComplete;
};

} // namespace VavuroVero
