/*
 * Counts a timer down each frame, shows it as text and as a gauge, then runs a callback and hides
 * the item.
 */
#include "game/hud/countdown_item.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "game/stage/const.h"

namespace VavuroVero {

using namespace Engine;

void CountdownItem::Describe(Fields<CountdownItem>& fields) {
    fields.Add("_icon", &CountdownItem::_icon);
    fields.Add("gauge", &CountdownItem::gauge);
    fields.Add("_timerText", &CountdownItem::_timerText);
    fields.Add("_duration", &CountdownItem::_duration);
}

CountdownItem& CountdownItem::SetCountdown(Ref<Sprite> icon, float duration,
                                           std::function<void(CountdownItem&)> onComplete) {
    _icon->SetSprite(icon);
    // Time left over is kept: 20 seconds left plus 180 make both values 200, which is a full
    // gauge.
    _duration = _timer += duration;
    _onCountdownComplete = std::move(onComplete);
    gameObject().SetActive(true);
    return *this;
}

void CountdownItem::Hide() {
    // Drops the time that is left, so the next countdown does not add to it.
    _timer = 0;
    gameObject().SetActive(false);
}

void CountdownItem::OnUpdate() {
    if (_timer <= 0) {
        // Taking the callback out of the field first makes sure that it runs once.
        if (const auto onComplete = std::exchange(_onCountdownComplete, nullptr)) onComplete(*this);
        return Hide();
    }
    _timer -= Time::deltaTime();
    _timerText.SetText(Const::GetMinSecondTimeString(_timer));
    gauge->SetFillAmount(_timer / _duration);
}

} // namespace VavuroVero
