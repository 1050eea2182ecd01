/*
 * Drives a canvas group for the whole overlay and another for its header through one shared
 * sequence. Each Play method first replaces that sequence; the two that bring the overlay in then
 * set their own starting values, while the hide goes on from the present ones. The header setters
 * return the screen for chaining and leave out elements that are not set.
 */
#include "prototype/ui/overlay_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "utils/tweens.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float PopSeconds = 0.35f;
constexpr float FailFadeSeconds = 0.5f;

} // namespace

void OverlayScreen::Describe(Fields<OverlayScreen>& fields) {
    fields.Add("_canvasGroup", &OverlayScreen::_canvasGroup);
    fields.Add("_background", &OverlayScreen::_background);
    fields.Add("_header", &OverlayScreen::_header);
    fields.Add("_headerText", &OverlayScreen::_headerText);
    fields.Add("_headerImage", &OverlayScreen::_headerImage);
    fields.Method("Hide", &OverlayScreen::Hide);
}

void OverlayScreen::Hide() { gameObject().SetActive(false); }

OverlayScreen& OverlayScreen::SetBackgroundColor(const Color& color) {
    _background->SetColor(color);
    return *this;
}

OverlayScreen& OverlayScreen::SetHeaderSprite(Ref<Sprite> sprite) {
    // Without an image the header text stays as it is, shown or hidden.
    if (!_headerImage) return *this;
    _headerImage->SetSprite(sprite);
    UseHeader(_headerImage->gameObject());
    return *this;
}

OverlayScreen& OverlayScreen::SetHeaderText(std::string_view text) {
    if (!_headerText.HasInstance()) return *this;
    _headerText.SetText(text);
    UseHeader(_headerText.gameObject());
    return *this;
}

OverlayScreen& OverlayScreen::SetHeaderColor(const Color& color) {
    if (_headerImage) _headerImage->SetColor(color);
    if (_headerText.HasInstance()) _headerText.SetColor(color);
    return *this;
}

// Compares the objects by address, so the caller must pass the object of one of the two elements;
// any other would hide both.
void OverlayScreen::UseHeader(const SceneObject& header) {
    if (_headerText.HasInstance()) _headerText.gameObject().SetActive(&_headerText.gameObject() == &header);
    if (_headerImage) _headerImage->gameObject().SetActive(&_headerImage->gameObject() == &header);
}

Tween::Sequence OverlayScreen::PlayShow() {
    const Tween::Sequence sequence = Utils::KillAndNew(_seq);
    gameObject().SetActive(true);
    _canvasGroup->alpha = 0;
    // A failure animation may have left the header transparent, and the scale alone would not
    // bring it back.
    _header->alpha = 1;
    _header->transform().SetLocalScale(Vector3(0));
    return sequence.Append(Tween::Fade(_canvasGroup, 1, FadeSeconds))
        .Append(Tween::Scale(_header->transform(), 1, PopSeconds).SetEase(Ease::OutBack));
}

Tween::Sequence OverlayScreen::PlayHide() {
    const Tween::Sequence sequence = Utils::KillAndNew(_seq);
    // No starting values are set, so a hide that interrupts a show shrinks the header from the
    // size it had reached.
    return sequence.Append(Tween::Scale(_header->transform(), 0, PopSeconds).SetEase(Ease::InBack))
        .Append(Tween::Fade(_canvasGroup, 0, FadeSeconds))
        .AppendCallback([self = Ref<OverlayScreen>(this)] {
            // The callback holds a Ref and tests it, because the screen may be gone by the time
            // the sequence ends.
            if (self) self->gameObject().SetActive(false);
        });
}

Tween::Sequence OverlayScreen::PlayFail() {
    const Tween::Sequence sequence = Utils::KillAndNew(_seq);
    gameObject().SetActive(true);
    _canvasGroup->alpha = 0;
    _header->alpha = 0;
    // A hide leaves the header at scale 0, where its fade could not be seen.
    _header->transform().SetLocalScale(Vector3(1));
    return sequence.Append(Tween::Fade(_canvasGroup, 1, FailFadeSeconds)).Append(Tween::Fade(_header, 1, FadeSeconds));
}

} // namespace Quillmoor::Prototype
