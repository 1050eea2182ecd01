/*
 * Shows one marker's text and swaps its background between two sprites. The sprite itself is the
 * on or off state, with no separate flag beside it, and `PlayOn` reads it back to decide whether
 * to switch.
 */
#include "prototype/progress/level_progress_number.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float PopScale = 1.5f;

} // namespace

void LevelProgressNumber::Describe(Fields<LevelProgressNumber>& fields) {
    fields.Add("_background", &LevelProgressNumber::_background);
    fields.Add("_offBackground", &LevelProgressNumber::_offBackground);
    fields.Add("_onBackground", &LevelProgressNumber::_onBackground);
    fields.Add("_number", &LevelProgressNumber::_number);
}

// Turns the label on again, so hiding it with `SetNumberVisible` lasts only until the next text.
void LevelProgressNumber::SetNumber(std::string_view text) {
    SetNumberVisible(true);
    _number->SetText(text);
}

void LevelProgressNumber::ToOn() { SetSprite(_onBackground); }

void LevelProgressNumber::ToOff() { SetSprite(_offBackground); }

Tween::Handle LevelProgressNumber::PlayOn(float duration) {
    // Any sprite other than the off one, such as one given through `SetSprite`, stays as it is.
    if (_background->sprite() == _offBackground) ToOn();
    // A pop under way would otherwise leave its swollen scale as the one to return to.
    if (_pop.isActive()) {
        _pop.Kill();
    } else {
        _popRestScale = transform().localScale();
    }
    // Jumps straight to the swollen size and lets the tween shrink it: a rest scale of 1 starts at
    // 1.5 and ends at 1.
    transform().SetLocalScale(_popRestScale * PopScale);
    _pop = Tween::Scale(transform(), _popRestScale, duration).SetEase(Ease::OutBack);
    return _pop;
}

void LevelProgressNumber::SetSprite(Ref<Sprite> sprite) { _background->SetSprite(sprite); }

void LevelProgressNumber::SetNumberVisible(bool visible) { _number->gameObject().SetActive(visible); }

} // namespace Quillmoor::Prototype
