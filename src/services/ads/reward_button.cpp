/*
 * Turns presses on a button into calls of its owner's callback, and repaints the button from
 * whether a rewarded ad is ready. ManualStart must come first, since it captures the two colours
 * that ManualUpdate later paints back. ManualUpdate also sets the loading flag that Fire tests, so
 * a change in ad readiness takes effect at the next update. Whether the button is free is kept
 * nowhere else than in the movie icon's own active flag.
 */
#include "services/ads/reward_button.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/sound/sound_manager.h"

namespace Velmora::HyperCasual {

using namespace Engine;

void RewardButton::Describe(Fields<RewardButton>& fields) {
    fields.Add("soundName", &RewardButton::_soundName);
    fields.Add("inactiveColorTint", &RewardButton::_inactiveColorTint);
    fields.Add("baseImage", &RewardButton::_baseImage);
    fields.Add("movieIcon", &RewardButton::_movieIcon);
    fields.Add("loadingIcon", &RewardButton::_loadingIcon);
    fields.Add("text", &RewardButton::_text);
    fields.Add("useInactiveColorWhenLocked", &RewardButton::_useInactiveColorWhenLocked);
    fields.Add("useClick", &RewardButton::_useClick);
}

void RewardButton::ManualStart(std::function<void(int)> onFire, bool free, std::string_view textOverride, int id,
                               Ref<SoundManager> soundManager) {
    _onFire = std::move(onFire);
    _id = id;
    _soundManager = soundManager;
    pressed = false;
    if (free) ToFree();
    if (!textOverride.empty()) _text->SetText(textOverride);
    // Both colours must be read before the first ManualUpdate, which overwrites them on the
    // images.
    _movieIconColor = _movieIcon->color();
    _baseImageColor = _baseImage->color();
}

void RewardButton::EnableClick(DragCallback onBeginDrag, DragCallback onEndDrag) {
    _useClick = true;
    _onBeginDrag = std::move(onBeginDrag);
    _onEndDrag = std::move(onEndDrag);
}

void RewardButton::ManualUpdate(bool rewardedReady, float deltaTime) {
    _isLoading = !Free() && !rewardedReady;
    const bool isInactive = _isLoading || pressed;
    // The locked look is paint alone and does not stop Fire. With the option set, an ad ready and
    // nothing pressed, the base is tinted while the icon keeps its colour.
    const bool looksLocked = _useInactiveColorWhenLocked && !Free();
    _baseImage->SetColor(isInactive || looksLocked ? _inactiveColorTint : _baseImageColor);
    _movieIcon->SetColor(isInactive ? _inactiveColorTint : _movieIconColor);

    const bool spins = _isLoading && !pressed;
    _loadingIcon->gameObject().SetActive(spins);
    Transform& spinner = _loadingIcon->transform();
    // One full turn a second: a 0.02 s step adds 7.2 degrees.
    if (spins) spinner.SetLocalRotation(spinner.localRotation() * Math::Euler({0, 0, 360 * deltaTime}));
}

void RewardButton::Fire() {
    // Fire tests `pressed` but does not set it, so until the owner does, each further press calls
    // back again.
    if (pressed || _isLoading || !gameObject().isActiveInHierarchy()) return;
    if (_soundManager && !_soundName.empty()) _soundManager->PlaySe(_soundName);
    if (_onFire) _onFire(_id);
}

void RewardButton::ToFree() { _movieIcon->gameObject().SetActive(false); }

bool RewardButton::Free() const { return !_movieIcon->gameObject().isActiveSelf(); }

void RewardButton::OnPointerDown(const PointerEvent&) {
    if (!_useClick) Fire();
}

void RewardButton::OnPointerClick(const PointerEvent&) {
    // A release that ends a drag is ignored only while the flag is up, so the click has to arrive
    // before OnEndDrag.
    if (_useClick && !_isDragging) Fire();
}

void RewardButton::OnBeginDrag(const PointerEvent& pointer) {
    _isDragging = true;
    if (_onBeginDrag) _onBeginDrag(pointer);
}

void RewardButton::OnEndDrag(const PointerEvent& pointer) {
    _isDragging = false;
    if (_onEndDrag) _onEndDrag(pointer);
}

} // namespace Velmora::HyperCasual
