/*
 * Shows a share on a bar and animates its value, colour and scale with tweens. The value tween is
 * kept in a handle, while those of colour and scale are found again by their target, so that a new
 * tween of one kind replaces the one still running.
 */
#include "behaviours/widgets/gauge.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "utils/rect_transforms.h"
#include "utils/tweens.h"

namespace Quillmoor::UI {
using namespace Engine;

void Gauge::Describe(Fields<Gauge>& fields) {
    fields.Add("_bar", &Gauge::_bar);
    fields.Method("SetColor", &Gauge::SetColor);
}

void Gauge::Appear() {
    transform().SetLocalScale(Vector3(1));
    gameObject().SetActive(true);
}

Tween::Handle Gauge::Appear(float duration) {
    Appear();
    // Undoes the full scale that Appear() has just set, so that the tween grows from zero.
    transform().SetLocalScale({});
    Tween::Kill(transform());
    return Tween::Scale(transform(), 1.0f, duration);
}

void Gauge::Hide() { gameObject().SetActive(false); }

void Gauge::Hide(float duration) {
    Tween::Kill(transform());
    Tween::Scale(transform(), 0.0f, duration).OnComplete([object = Ref(gameObject())] { object->SetActive(false); });
}

void Gauge::SetColor(const Color& color) { _bar->SetColor(color); }

Tween::Handle Gauge::PlayBar(int from, int to, int max, float duration) {
    Utils::Kill(_tweener);
    // The tween runs over progress, not over the value: from 10 to 20, a progress of 0.26 gives
    // 12.6 and shows 13.
    const auto show = [=, this](float progress) {
        UpdateBar(Math::RoundToInt(Math::LerpUnclamped<double>(from, to, progress)), max);
    };
    _tweener = Tween::Between(0.0f, 1.0f, duration, show).SetTarget(this);
    return _tweener;
}

Tween::Handle Gauge::PlayColor(const Color& from, const Color& to, float duration) {
    SetColor(from);
    Tween::Kill(_bar);
    return Tween::Tint(_bar, to, duration);
}

void Gauge::Fill(float share) {
    // Nothing out of nothing is not a number, and shows as empty.
    Utils::SimpleHorizontalGauge(_bar->rectTransform(), share > 0 ? Math::Clamp01(share) : 0);
}

} // namespace Quillmoor::UI
