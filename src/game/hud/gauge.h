#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Image;
class Slider;
} // namespace Engine

namespace VavuroVero {

/// A bar with its two numbers.
class Gauge : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Gauge>& fields);

    void UpdateValue(float current, float max);
    void UpdateValue();
    Tween::Handle PlayValue(float current, float max, float duration);

private:
    Engine::Ref<Engine::Slider> _slider;
    Quillmoor::UI::TextWrapper _text;
    std::string _format = "{0}/{1}";
    float _current = 0;
    float _max = 0;
};

/// The stars' gauge, with the rank on a star.
class ProgressGauge final : public Gauge {
public:
    static void Describe(Engine::Fields<ProgressGauge>& fields);

    void SetNumber(int number) { _numberLabel.SetText(std::to_string(number)); }
    /// Bumps the star as the number changes. Its timing is fixed.
    Tween::Sequence PlayNumber(int number, float duration);

private:
    Engine::Ref<Engine::Image> _icon;
    Quillmoor::UI::TextWrapper _numberLabel;
};

} // namespace VavuroVero
