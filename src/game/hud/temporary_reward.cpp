/*
 * Shows one reward offer at a time and grants it for gems or after an advertisement. Show stores
 * the offer and fills the window, and the two click handlers each lead to Grant by their own
 * payment. Grant reports the reward, hands it to the stage and hides the window, which in turn
 * tells the stage that the window has gone.
 */
#include "game/hud/temporary_reward.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "game/boot/core.h"
#include "game/hud/button.h"
#include "game/hud/widget.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void TemporaryReward::Describe(Fields<TemporaryReward>& fields) {
    fields.Add("_title", &TemporaryReward::_title);
    fields.Add("_subtitle", &TemporaryReward::_subtitle);
    fields.Add("_description", &TemporaryReward::_description);
    fields.Add("_icon", &TemporaryReward::_icon);
    fields.Add("_durationRoot", &TemporaryReward::_durationRoot);
    fields.Add("_durationText", &TemporaryReward::_durationText);
    fields.Add("_gemButton", &TemporaryReward::_gemButton);
    fields.Method("Hide", &TemporaryReward::Hide);
    fields.Method("OnClickGemButton", &TemporaryReward::OnClickGemButton);
    fields.Method("OnClickAdButton", &TemporaryReward::OnClickAdButton);
}

void TemporaryReward::Show(Stage& stage, Type type, int requiredGems, int value) {
    const TemporaryRewardData* data = TemporaryRewardSetting::Load(type);
    // Without data for the type, the window and the stored offer stay as they were.
    if (!data) return;
    _stage = stage;
    _type = type;
    _requiredGems = requiredGems;
    _value = value;

    _title.SetText(data->title);
    _subtitle.SetText(data->subtitle);
    // The template comes from the data, hence the runtime format. A value of 0 or less puts an
    // empty text in its place.
    _description.SetText(fmt::format(fmt::runtime(data->description), value > 0 ? std::to_string(value) : ""));
    _icon->SetSprite(data->windowIcon);
    // The pulse below has no end, so one left from an earlier Show must stop before the next
    // begins.
    Tween::Kill(_icon->transform());
    Tween::Scale(_icon->transform(), 1.05f, 0.55f)
        .From(Vector3(1))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, Tween::Loop::Yoyo);

    _durationRoot->SetActive(data->durationMinutes > 0);
    _durationText.SetText(fmt::format("{0}<size=24>MIN</size>", data->durationMinutes));
    // A reward of gems isn't sold for gems.
    SetShown(_gemButton, type != Type::Gem);
    _gemButton->SetText(std::to_string(requiredGems));
    gameObject().SetActive(true);
}

void TemporaryReward::Hide() {
    Tween::Kill(_icon->transform());
    gameObject().SetActive(false);
    // Hide may come before the first Show, when there is no stage yet.
    if (_stage) _stage->OnUiHide();
}

void TemporaryReward::OnClickGemButton() {
    // While an advertisement runs, its reward is still open, and a purchase now could grant the
    // same offer twice.
    if (Core::instance()->isShowingRewardedAd()) return;
    // Checks the balance and pays in one call, so the reward follows only a payment that went
    // through.
    if (_stage->TryConsumeCurrency(Const::Currency::Gem, _requiredGems, placement())) {
        SetReward();
    } else {
        _stage->ShowNotEnoughGems(_gemButton->gameObject());
    }
}

void TemporaryReward::OnClickAdButton() {
    // Type and value are copied at the click, so the player gets the offer the advertisement was
    // started for, even if Show has since stored another.
    Core::instance()->TryShowRewardedAd(placement(), [self = Ref(this), type = _type, value = _value](bool isEarned) {
        if (isEarned && self) self->Grant(type, value);
    });
}

void TemporaryReward::Grant(Type type, int value) {
    Stage::SendRewardEvent("TemporaryReward_", type, value);
    _stage->GetTemporaryReward(type, value);
    Hide();
}

// Names the offer alike for the gem payment and the advertisement.
std::string TemporaryReward::placement() const { return fmt::format("TemporaryReward_{}", EnumName(_type)); }

} // namespace VavuroVero
