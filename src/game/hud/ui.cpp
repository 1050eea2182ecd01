/*
 * Drives the HUD: counters, gauge, upgrade board, messages, flying icons and the two arrows that
 * guide the player. Init must run first, because icon loading, camera lookups and button clicks go
 * through the manager it stores. Counters come from a pool and are found again by resource id,
 * which also gives the flying icons their target. Messages and the world arrow each keep a handle
 * to their pending hide, which a newer call replaces. Open windows affect both the camera's layer
 * mask and whether the arrows may be drawn.
 */
#include "game/hud/ui.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/boot/core.h"
#include "game/boot/manager.h"
#include "game/hud/gauge.h"
#include "game/hud/multiple_choice.h"
#include "game/hud/progress_result.h"
#include "game/hud/setting_menu.h"
#include "game/hud/temporary_reward.h"
#include "game/hud/widget.h"
#include "services/hub/system_service.h"
#include "toolkit/ui/pointer_scale_animation.h"
#include "toolkit/ui/spread_and_collect_animation.h"

namespace VavuroVero {

using namespace Engine;

void UI::Describe(Fields<UI>& fields) {
    fields.Add("_labelWithIconPool", &UI::_labelWithIconPool);
    fields.Add("_progressGauge", &UI::_progressGauge);
    fields.Add("_messageText", &UI::_messageText);
    fields.Add("_spreadAndCollectAnimation", &UI::_spreadAndCollectAnimation);
    fields.Add("_starSprite", &UI::_starSprite);
    fields.Add("_billSprite", &UI::_billSprite);
    fields.Add("_multipleChoice", &UI::_multipleChoice);
    fields.Add("_worldArrowCanvas", &UI::_worldArrowCanvas);
    fields.Add("_worldGroundArrow", &UI::_worldGroundArrow);
    fields.Add("_progressResult", &UI::_progressResult);
    fields.Add("_temporaryReward", &UI::_temporaryReward);
    fields.Add("_destinationButton", &UI::_destinationButton);
    fields.Add("_countdownItemPool", &UI::_countdownItemPool);
    fields.Add("_settingButton", &UI::_settingButton);
    fields.Add("_settingMenu", &UI::_settingMenu);
    fields.Method("OnClickDestinationButton", &UI::OnClickDestinationButton);
    fields.Method("OnClickSettingButton", &UI::OnClickSettingButton);
    fields.Method("OnClickCloseBoard", &UI::OnClickCloseBoard);
    fields.Method("MultipleChoiceOptionTest", &UI::MultipleChoiceOptionTest);
}

void UI::Init(Manager& manager) {
    // Stored before anything else; the rest of Init then puts the widgets in their resting state,
    // with windows closed and messages and arrows hidden.
    _manager = manager;
    _multipleChoice->Close();
    if (Manager::isAdCaptureMode()) SetShown(_spreadAndCollectAnimation, false);
    HideMessage();
    HideWorldArrow();
    SetShown(_worldGroundArrow, false);
    _progressResult->Init(*this);
    _progressResult->Hide();
    _temporaryReward->Hide();
    SetDestinationButtonActive(false);
    _settingMenu->Init(manager);
    _settingMenu->Close();
}

LabelWithIcon& UI::SetRightTopLabel(int resourceId, std::string_view text) {
    // Indexing inserts an empty handle for a new id, and the next line fills it from the pool.
    // Later calls with that id find the same label and change only its text.
    Ref<LabelWithIcon>& label = _resourceLabels[resourceId];
    if (!label) label = _labelWithIconPool.Get()->SetIcon(_manager->LoadResourceIcon(resourceId));
    return label->SetText(text);
}

void UI::FormatRightTopLabel() {
    // The pool and the map must be emptied together. An entry left in the map would make
    // SetRightTopLabel write to a label that has already been returned.
    _labelWithIconPool.CollectAll();
    _resourceLabels.clear();
}

Tween::Sequence UI::PlaySpreadAndCollect(Ref<Sprite> sprite, const Vector2& fromScreenPosition, int amount,
                                         const Vector3& worldDestination, float minSpreadDistance,
                                         float maxSpreadDistance, std::optional<Vector2> imageSize) {
    // The image count is clamped, not the reward itself: an amount of 0 still sends 1 image, 12
    // sends 12, and 250 sends 30.
    return _spreadAndCollectAnimation->Play(sprite, fromScreenPosition, std::clamp(amount, 1, 30), minSpreadDistance,
                                            maxSpreadDistance, worldDestination, imageSize);
}

Tween::Sequence UI::PlayCollectResource(int resourceId, const Vector3& fromScreenPosition, int amount,
                                        float minSpreadDistance, float maxSpreadDistance,
                                        std::optional<Vector2> imageSize) {
    // A missing counter is created showing the amount, so that the icons have somewhere to fly. An
    // existing counter keeps its text; updating it is left to the caller.
    if (!_resourceLabels.contains(resourceId)) SetRightTopLabel(resourceId, std::to_string(amount));
    // A new counter has no place until it has been laid out.
    Layout::Settle();
    // Read only after the layout has settled. The entry is sure to exist by now, so the indexing
    // here cannot insert an empty handle.
    const Vector3 counter(_resourceLabels[resourceId]->iconPosition(), 0);
    return PlaySpreadAndCollect(_manager->LoadResourceIcon(resourceId), Vector2(fromScreenPosition), amount, counter,
                                minSpreadDistance, maxSpreadDistance, imageSize);
}

Tween::Sequence UI::PlayCollectProgressStar(const Vector3& worldPosition, int amount, float minSpreadDistance,
                                            float maxSpreadDistance, std::optional<Vector2> imageSize) {
    // The flight starts from a screen point, so the star's place in the world is projected first;
    // the gauge's transform position is passed on as the destination.
    const Vector2 from(_manager->camera()->WorldToScreenPoint(worldPosition));
    return PlaySpreadAndCollect(_starSprite, from, amount, _progressGauge->transform().position(), minSpreadDistance,
                                maxSpreadDistance, imageSize);
}

void UI::SetProgressGaugeActive(bool isActive) { SetShown(_progressGauge, isActive); }

void UI::UpdateProgressGauge(int rank, int current, int maxValue) {
    _progressGauge->SetNumber(rank);
    _progressGauge->UpdateValue(static_cast<float>(current), static_cast<float>(maxValue));
}

Tween::Handle UI::PlayProgressGauge(int current, int maxValue, float duration) {
    return _progressGauge->PlayValue(static_cast<float>(current), static_cast<float>(maxValue), duration);
}

Tween::Sequence UI::PlayProgressNumber(int current) { return _progressGauge->PlayNumber(current, 0.25f); }

std::vector<Ref<MultipleChoiceOption>> UI::ShowUpgrade() {
    // A board that was still closing would keep its panel and its title.
    _multipleChoice->Close();
    auto cards = UpdateUpgrade();
    _multipleChoice->PlayOpen();
    return cards;
}

std::vector<Ref<MultipleChoiceOption>> UI::UpdateUpgrade() {
    MultipleChoice& board = _multipleChoice->Prepare();
    // Braced initialisers are evaluated from left to right, so the cards are listed in the order
    // in which the board hands them out.
    return {board.GetOption(), board.GetOption(), board.GetOption()};
}

void UI::CloseMultipleChoiceUi() { _multipleChoice->PlayClose(); }

void UI::MultipleChoiceOptionTest() {
    int i = 0;
    for (const auto& card : ShowUpgrade()) {
        // The index alternates the icons: cards 0 and 2 get the bill, card 1 the star.
        card->SetHeaderText(fmt::format("Header{}", i))
            .SetIcon(i % 2 == 1 ? _starSprite : _billSprite)
            .SetDescriptionText(fmt::format("Description{}", i));
        if (const auto button = card->TryUseButton(0)) {
            // Captures the index by value, since a click comes long after the loop variable has
            // gone.
            button->SetText(fmt::format("Button{}", i)).onClick().Add([i](Button&) {
                Log::Info("Button{} Clicked", i);
            });
        }
        ++i;
    }
}

void UI::DisplayMessage(std::string_view text, float duration) {
    _messageText.SetText(text);
    SetShown(_messageText, true);
    // Drops the timer of the previous message. Otherwise, with a 3 second message followed 2
    // seconds later by another, the first timer would hide the second message after only 1 second.
    _hideMessage.Kill();
    _hideMessage = Tween::Delay(duration, [this] { HideMessage(); }).SetUnscaled().SetTarget(this);
}

void UI::HideMessage() { SetShown(_messageText, false); }

void UI::DisplayWorldArrow(const Vector3& position, float duration) {
    _worldArrowCanvas->transform().SetPosition(position);
    SetShown(_worldArrowCanvas, true);
    // As with messages, an older timer must not cut short an arrow that has just been placed
    // again.
    _hideWorldArrow.Kill();
    _hideWorldArrow = Tween::Delay(duration, [this] { HideWorldArrow(); }).SetUnscaled().SetTarget(this);
}

void UI::HideWorldArrow() { SetShown(_worldArrowCanvas, false); }

// Reads the object's active flag, not the canvas's enabled flag. An arrow that is merely undrawn
// because it is out of view therefore still counts as displayed.
bool UI::IsDiplayWorldArrow() const { return _worldArrowCanvas->gameObject().isActiveSelf(); }

void UI::UpdateByPlayerCharacterPosition(const Vector3& position) {
    const Ref<Camera> eye = _manager->camera();
    const Vector3 goal = _worldArrowCanvas->transform().position();
    const auto isOutOfView = [&] {
        const Vector3 seen = eye->WorldToViewportPoint(goal);
        // A margin of 5% at each edge counts as out of view: a goal at x = 0.97 is away, one at x
        // = 0.9 is not. This switches to the ground arrow slightly before the goal leaves the
        // screen.
        return seen.x < 0.05f || seen.x > 0.95f || seen.y < 0.05f || seen.y > 0.95f;
    };
    const bool isDisplayed = IsDiplayWorldArrow();
    // The HUD is searched only if the arrow is displayed and in view, as the earlier tests
    // short-circuit.
    const bool isAway = isDisplayed && (isOutOfView() || IsUnderHud(ScreenRectOf(_worldArrowCanvas->rectTransform())));
    // Only the component is switched, never the object. Deactivating the object would make
    // IsDiplayWorldArrow false, and the arrow could not return when its goal comes back into view.
    _worldArrowCanvas->SetEnabled(isDisplayed && !isAway);
    // Covers two cases: no world arrow is displayed, or it can be seen where it is. Neither needs
    // a pointer at the player's feet.
    if (!isAway) {
        SetShown(_worldGroundArrow, false);
        return;
    }
    _worldGroundArrow->SetPosition(position);
    _worldGroundArrow->SetForward(Math::Flattened(goal - position));
    // Where the player stands at the screen's edge, the HUD may lie over this arrow too.
    bool isUnderHud = false;
    // Checked after the arrow has been moved and turned, so the bounds match its new pose. One
    // covered child is enough to hide the whole arrow.
    for (const Transform* part : _worldGroundArrow->children()) {
        if (const auto renderer = part->Find<Renderer>())
            isUnderHud |= IsUnderHud(eye->WorldToScreenRect(renderer->bounds()));
    }
    SetShown(_worldGroundArrow, !isUnderHud);
}

void UI::OnLateUpdate() {
    const Ref<Camera> eye = Camera::Main();
    const int labels = Layers::Find("UI");
    // A negative index means there is no such layer, and shifting by it would be undefined.
    if (!eye || labels < 0) return;
    const std::uint32_t bit = 1u << labels;
    // Changes one bit and keeps the others. If the layer were 5, the bit would be 32, cleared
    // while the shop is covered and set otherwise. The mask is worked out anew on each late
    // update, so closing a window needs no restoring step.
    eye->cullingMask.bits = IsShopCovered() ? eye->cullingMask.bits & ~bit : eye->cullingMask.bits | bit;
}

bool UI::IsShopCovered() const {
    // Either the core or its service may be absent, which then counts as no ad playing.
    const auto hub = Core::instance() ? Core::instance()->systemService() : nullptr;
    return _progressResult->gameObject().isActiveInHierarchy() || _multipleChoice->isOpen() ||
           _temporaryReward->gameObject().isActiveInHierarchy() || _settingMenu->gameObject().isActiveInHierarchy() ||
           (hub && hub->AdPlaying());
}

bool UI::IsUnderHud(const Rect& screenRect) const {
    // A null or inactive part covers nothing, so callers can pass optional widgets unchecked.
    const auto covers = [&](const Component* part) {
        return part && part->gameObject().isActiveInHierarchy() &&
               ScreenRectOf(RectTransform::Of(part->gameObject())).Overlaps(screenRect);
    };
    // A window or the settings menu holds the player's eye, and is not to be pointed past.
    for (const Component* window : std::initializer_list<const Component*>{
             _multipleChoice.get(), _progressResult.get(), _temporaryReward.get(), _settingMenu.get()}) {
        // An open window answers true whatever the rectangle, even if the two do not overlap.
        if (window->gameObject().isActiveInHierarchy()) return true;
    }
    bool isCovered = covers(_settingButton.get()) || covers(_progressGauge.get()) || covers(_destinationButton.get()) ||
                     covers(_messageText.rectTransform().get());
    for (const auto& [id, label] : _resourceLabels) isCovered |= covers(label.get());
    // Countdown items are not tracked by id as counters are, so the children of the pool's
    // container are checked, provided it has one.
    if (const auto countdowns = _countdownItemPool.container()) {
        for (const Transform* item : countdowns->children()) isCovered |= covers(item);
    }
    return isCovered;
}

void UI::SetDestinationButtonActive(bool isActive) { SetShown(_destinationButton, isActive); }

void UI::OnClickDestinationButton() { _manager->OnClickDestinationButton(); }

void UI::OnClickSettingButton() { _settingMenu->PlayOpen(); }

void UI::OnClickCloseBoard() { _manager->RequestCloseBoard(); }

} // namespace VavuroVero
