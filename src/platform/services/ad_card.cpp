/*
 * Shows a timed full-screen card built from a content prefab and reports how it ended. The owner
 * calls `Advance` with the real seconds passed until the state is no longer `Showing`, and
 * destroying the card removes it from the scene. The close button just sets a flag, which the next
 * `Advance` turns into a result.
 */
#include "platform/services/ad_card.h"

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view LookPath = "Platform/AdCard";

} // namespace

void AdCard::Prepare() { Content::Load<SceneObject>(LookPath); }

AdCard::AdCard(bool isRewarded) : _root(Instantiate(Content::Load<SceneObject>(LookPath))) {
    // The card outlives a scene change that happens while it is up.
    Scenes::KeepAcrossLoads(*_root);
    _countdown = Part<Label>("Page/Timer/Seconds");
    _ring = Part<Image>("Page/Timer/Ring");
    Part<Transform>("Page/Rewarded")->gameObject().SetActive(isRewarded);
    Part<Transform>("Page/Interstitial")->gameObject().SetActive(!isRewarded);
    Part<Button>("Page/Close")->onClick.Add([this] { _isDismissed = true; });
    ShowProgress();

    // Unscaled tweens keep moving while game time is slowed or stopped.
    Tween::Fade(_root->Find<CanvasGroup>(), 1, 0.15f).From(0.0f).SetUnscaled();
    Tween::Scale(Part<Transform>("Page/Picture"), 1, 0.45f).From(Vector3(0.7f)).SetEase(Ease::OutBack).SetUnscaled();
    Tween::RotateBy(Part<Transform>("Rays"), {0, 0, -24}, Seconds).SetEase(Ease::Linear).SetUnscaled();
}

AdCard::~AdCard() {
    if (_root) DestroyImmediate(_root);
}

template <class T>
Ref<T> AdCard::Part(std::string_view path) const {
    const Ref<Transform> part = _root->transform().FindChild(path);
    if (!part) throw ContentError("Platform/AdCard.json has no " + std::string(path));
    return part->Find<T>();
}

AdCard::State AdCard::Advance(float seconds) {
    // Checked before the time is added, so a click wins over a countdown that would end in the
    // same step.
    if (_isDismissed) return State::ClosedEarly;
    _elapsed += seconds;
    if (_elapsed >= Seconds) return State::Watched;
    ShowProgress();
    return State::Showing;
}

void AdCard::ShowProgress() {
    // After 1.2 seconds this shows 2 with the ring at 0.4. Rounding up keeps zero from appearing,
    // since `Advance` returns before drawing the end.
    _countdown->SetText(std::to_string(Math::CeilToInt(Seconds - _elapsed)));
    _ring->SetFillAmount(_elapsed / Seconds);
}

} // namespace Platform
