/*
 * Runs the rank screen as one coroutine, CoPlay: parts come in one after another, the routine
 * waits for a claim, multiplied claims count up, and the rewards fly to the wallet. The click
 * handlers don't pay anything themselves; they only set _claimType, which CoPlay waits for.
 * _unpaidRewards follows the same steps, so at each moment it holds what is still owed. Init must
 * have supplied the UI before the payout starts.
 */
#include "game/hud/progress_result.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "game/boot/core.h"
#include "game/hud/button.h"
#include "game/hud/ui.h"
#include "game/hud/widget.h"
#include "game/stage/stage.h"
#include "utils/rich_text.h"

namespace VavuroVero {

using namespace Engine;

namespace {

/// Seconds between one part of the screen and the next, and between two entries of a list.
constexpr float Beat = 0.125f;
constexpr float EntryDelay = 0.1f;

// The number is the entry's place in its list and staggers the pop: entry 0 starts at once, entry
// 2 after 0.2 seconds. The caller doesn't wait for the pop to end.
Ref<LabelWithIcon> AddEntry(Quillmoor::ActivePoolingContainer<LabelWithIcon>& pool, Ref<Sprite> icon,
                            std::string_view text, int number) {
    const auto label = pool.Get();
    label->SetIcon(icon).SetText(text);
    PopIn(label->transform()).SetDelay(EntryDelay * static_cast<float>(number));
    return label;
}

} // namespace

void ProgressResult::ButtonWithBadge::Describe(Fields<ButtonWithBadge>& fields) {
    fields.Add("button", &ButtonWithBadge::button);
    fields.Add("badgeRoot", &ButtonWithBadge::badgeRoot);
    fields.Add("badgeLabel", &ButtonWithBadge::badgeLabel);
}

void ProgressResult::Describe(Fields<ProgressResult>& fields) {
    fields.Add("_canvasGroup", &ProgressResult::_canvasGroup);
    fields.Add("_background", &ProgressResult::_background);
    fields.Add("_progressNumberRoot", &ProgressResult::_progressNumberRoot);
    fields.Add("_progressNumberLabel", &ProgressResult::_progressNumberLabel);
    fields.Add("_ribbonRoot", &ProgressResult::_ribbonRoot);
    fields.Add("_availableHeaderRoot", &ProgressResult::_availableHeaderRoot);
    fields.Add("_availableLabelWithIconPool", &ProgressResult::_availableLabelWithIconPool);
    fields.Add("_availableUnlockAreaIcon", &ProgressResult::_availableUnlockAreaIcon);
    fields.Add("_availableUnlockBuildingsIcon", &ProgressResult::_availableUnlockBuildingsIcon);
    fields.Add("_availableMapIcon", &ProgressResult::_availableMapIcon);
    fields.Add("_availableTroublesomeCustomerIcon", &ProgressResult::_availableTroublesomeCustomerIcon);
    fields.Add("_availableSpecialOfferIcon", &ProgressResult::_availableSpecialOfferIcon);
    fields.Add("_rewardHeaderRoot", &ProgressResult::_rewardHeaderRoot);
    fields.Add("_rewardLabelWithIconPool", &ProgressResult::_rewardLabelWithIconPool);
    fields.Add("_useGemButton", &ProgressResult::_useGemButton);
    fields.Add("_showAdButton", &ProgressResult::_showAdButton);
    fields.Add("_tapToClaimLabel", &ProgressResult::_tapToClaimLabel);
    fields.Method("OnClickClaimNormal", &ProgressResult::OnClickClaimNormal);
    fields.Method("OnClickClaimUseGem", &ProgressResult::OnClickClaimUseGem);
    fields.Method("OnClickClaimShowAd", &ProgressResult::OnClickClaimShowAd);
}

void ProgressResult::Init(UI& ui) { _ui = ui; }

Routine ProgressResult::CoPlay(Ref<Stage> stage, int progressIndex, std::vector<AvailableInfo> availables,
                               std::vector<RewardInfo> rewards, int multiply, int requireGems) {
    _stage = stage;
    _progressIndex = progressIndex;
    _requireGems = requireGems;
    _rewards.clear();
    for (const RewardInfo& reward : rewards) _rewards.push_back({reward});
    // Noted before the first wait, so the plain amounts already count as owed while the screen is
    // still coming in.
    NoteUnpaid();
    Reset(multiply);

    Routine playIn = CoPlayIn(std::move(availables));
    co_await playIn;
    // A claim made while parts are still coming in is kept, and is acted on here once CoPlayIn has
    // ended.
    co_await Until([this] { return _claimType.has_value(); });
    if (PayForClaim() && !_rewards.empty()) {
        for (ShownReward& reward : _rewards) reward.info.Multiply(multiply);
        // The debt has to grow with the claim, before the counting animation: 50 with a multiplier
        // of 3 is owed as 150 from here on. A normal claim skips this block and keeps the first
        // note.
        NoteUnpaid();
        co_await CoCountUp();
    }
    co_await CoPayOut();
    Hide();
}

// Brings the screen back to its state before the first beat, since the same object serves one rank
// after another.
void ProgressResult::Reset(int multiply) {
    gameObject().SetActive(true);
    _claimType.reset();
    // The last payout faded the whole group to 0, so that fade is stopped and the alpha restored.
    Tween::Kill(_canvasGroup);
    _canvasGroup->alpha = 1;
    _background->SetColor(Colors::Clear);
    // The index counts from 0 and the label from 1: index 4 shows 5.
    _progressNumberLabel.SetText(std::to_string(_progressIndex + 1));
    for (const auto& root : {_progressNumberRoot, _availableHeaderRoot, _ribbonRoot, _rewardHeaderRoot})
        SetShown(root, false);
    _availableLabelWithIconPool.CollectAll();
    _rewardLabelWithIconPool.CollectAll();
    for (const ButtonWithBadge* claim : {&_useGemButton, &_showAdButton}) {
        claim->badgeLabel.SetText("REWARDS\n" + Utils::ToRichSizeTag("x" + std::to_string(multiply), "80"));
        SetShown(claim->button, false);
    }
    SetShown(_tapToClaimLabel, false);
}

Routine ProgressResult::CoPlayIn(std::vector<AvailableInfo> availables) {
    co_await Tween::Fade(_background, 0.5f, 0.25f);
    PopIn(*_progressNumberRoot);
    co_await Seconds(Beat);
    PopIn(*_ribbonRoot);
    co_await Seconds(Beat);

    SetShown(_availableHeaderRoot, true);
    co_await Seconds(Beat);
    // Entries overlap with what follows: the fifth starts after 0.4 seconds, while the routine
    // goes on after a single beat.
    for (int i = 0; i < std::ssize(availables); ++i)
        AddEntry(_availableLabelWithIconPool, availables[i].icon, availables[i].name, i);
    co_await Seconds(Beat);

    SetShown(_rewardHeaderRoot, true);
    co_await Seconds(Beat);
    for (int i = 0; i < std::ssize(_rewards); ++i) {
        auto& [info, label] = _rewards[i];
        // The label is kept with its reward, because CoCountUp animates it and CoPayOut starts the
        // flight from it.
        label = AddEntry(_rewardLabelWithIconPool, info.icon, std::to_string(info.amount), i);
    }
    co_await Seconds(Beat);

    // The button's state is set once, here; OnClickClaimUseGem looks at the balance again at the
    // click.
    PopIn(_useGemButton.button->SetDisabled(!IsEnoughGems()).transform());
    SetShown(_showAdButton.button, true);
    // Active but scaled to nothing, the button stays unseen until its pop one beat later.
    _showAdButton.button->transform().SetLocalScale({});
    co_await Seconds(Beat);
    PopIn(_showAdButton.button->transform());
    co_await Seconds(1);
    SetShown(_tapToClaimLabel, true);
}

/// Tells whether the claim is a multiplied one.
bool ProgressResult::PayForClaim() {
    // Nothing is left to pay for an advertisement, since ShowAd is set only after it was earned. A
    // normal claim returns false.
    if (_claimType != ClaimType::UseGem) return _claimType == ClaimType::ShowAd;
    const std::string reason = fmt::format("ProgressRewardX{0}_{1}", "False", _progressIndex);
    if (_stage->TryConsumeCurrency(Const::Currency::Gem, _requireGems, reason)) return true;
    // OnClickClaimUseGem has checked the balance, so this is reached only if the payment fails
    // after that. The rewards are then paid unmultiplied.
    Log::Error("この分岐に入るのはおかしい");
    return false;
}

// Runs each label from baseAmount to the multiplied amount, so Multiply must have been called
// before.
Routine ProgressResult::CoCountUp() {
    for (const auto& [info, label] : _rewards) {
        const auto show = [shown = label](float amount) { shown->SetText(std::to_string(Math::RoundToInt(amount))); };
        Tween::Between(static_cast<float>(info.baseAmount), static_cast<float>(info.amount), 0.5f, show)
            .SetTarget(label);
        Tween::Scale(label->transform(), 1.25f, 0.5f).SetEase(Ease::Linear);
    }
    // The counting takes 0.5 seconds, which leaves the final number enlarged for another 0.25
    // before it bounces back.
    co_await Seconds(0.75f);
    for (const ShownReward& reward : _rewards)
        Tween::Scale(reward.label->transform(), 1, 0.5f).SetEase(Ease::OutBounce);
    co_await Seconds(0.5f);
}

Routine ProgressResult::CoPayOut() {
    Tween::Fade(_canvasGroup, 0, 0.25f);
    std::vector<Tween::Handle> flights;
    for (const auto& [info, label] : _rewards) {
        // Id and amount are copied, so the landing doesn't depend on the list of rewards.
        const auto land = [this, id = info.resourceId, amount = info.amount] {
            // Debt and wallet change together in one callback, so a reward is never counted in
            // both or in neither once it has landed.
            AddAmount(_unpaidRewards, id, -amount);
            _stage->AddPlayerCharacterResource(id, amount);
        };
        const Vector3 from(ScreenPointOf(label->gameObject()), 0);
        flights.push_back(_ui->PlayCollectResource(info.resourceId, from, info.amount, UI::MinSpread, UI::MaxSpread)
                              .SetTarget(this)
                              .OnComplete(land));
    }
    // All flights are already under way, so the wait lasts as long as the longest: flights of 1
    // and 2 seconds take 2, not 3.
    for (const Tween::Handle& flight : flights) co_await flight;
}

void ProgressResult::NoteUnpaid() {
    // Rebuilt from nothing, so a second call after the multiplying replaces the plain amounts
    // instead of adding to them.
    _unpaidRewards.Clear();
    for (const ShownReward& reward : _rewards) AddAmount(_unpaidRewards, reward.info.resourceId, reward.info.amount);
}

bool ProgressResult::IsEnoughGems() const { return _stage->GetCurrency(Const::Currency::Gem) >= _requireGems; }

// The first claim is final, and none can be made while an advertisement is on, whose result may
// still set the claim.
bool ProgressResult::canClaim() const { return !_claimType && !Core::instance()->isShowingRewardedAd(); }

void ProgressResult::OnClickClaimNormal() {
    if (canClaim()) _claimType = ClaimType::Normal;
}

void ProgressResult::OnClickClaimUseGem() {
    if (!canClaim()) return;
    if (IsEnoughGems()) {
        _claimType = ClaimType::UseGem;
    } else {
        _stage->ShowNotEnoughGems(_useGemButton.button->gameObject());
    }
}

void ProgressResult::OnClickClaimShowAd() {
    if (!canClaim()) return;
    // The claim is set only when the reward was earned. Otherwise _claimType stays empty and the
    // player can choose again. The handle is tested because the answer comes later, when this
    // screen may be gone.
    Core::instance()->TryShowRewardedAd(fmt::format("ProgressReward_{}", _progressIndex),
                                        [self = Ref(this)](bool isEarned) {
                                            if (isEarned && self) self->_claimType = ClaimType::ShowAd;
                                        });
}

} // namespace VavuroVero
