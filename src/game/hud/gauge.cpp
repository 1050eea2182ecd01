/*
 * Shows a current and a maximum value as a slider and a text, at once or through a tween. Every
 * change ends in the parameterless UpdateValue, which draws from _current and _max.
 */
#include "game/hud/gauge.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace VavuroVero {

using namespace Engine;

void Gauge::Describe(Fields<Gauge>& fields) {
    fields.Add("_slider", &Gauge::_slider);
    fields.Add("_text", &Gauge::_text);
    fields.Add("_format", &Gauge::_format);
}

void Gauge::UpdateValue(float current, float max) {
    _current = current;
    _max = max;
    UpdateValue();
}

void Gauge::UpdateValue() {
    // A maximum of zero shows an empty slider instead of dividing by it. With "{}/{}" as format,
    // 2.6 of 10 gives 0.26 and "3/10".
    _slider->SetValue(_max != 0 ? _current / _max : 0);
    _text.SetText(fmt::format(fmt::runtime(_format), Math::RoundToInt(_current), Math::RoundToInt(_max)));
}

Tween::Handle Gauge::PlayValue(float current, float max, float duration) {
    // Packs both values into one vector, so a single tween moves them together from what is shown
    // now.
    const auto get = [this] { return Vector2(_current, _max); };
    const auto set = [this](const Vector2& values) { UpdateValue(values.x, values.y); };
    return Tween::To(get, set, {current, max}, duration).SetTarget(this);
}

void ProgressGauge::Describe(Fields<ProgressGauge>& fields) {
    fields.Inherit<Gauge>();
    fields.Add("_icon", &ProgressGauge::_icon);
    fields.Add("_numberLabel", &ProgressGauge::_numberLabel);
}

// The duration argument is ignored: the icon always grows for 0.1 and settles for 0.5 seconds, and
// the number changes in between, at full size.
Tween::Sequence ProgressGauge::PlayNumber(int number, float) {
    const auto sequence = Tween::Sequence::Create();
    sequence.Append(Tween::Scale(_icon->transform(), 1.5f, 0.1f))
        .AppendCallback([this, number] { SetNumber(number); })
        .Append(Tween::Scale(_icon->transform(), 1, 0.5f).SetEase(Ease::OutBounce))
        .SetTarget(this);
    return sequence;
}

} // namespace VavuroVero
