/*
 * Moves the button's face between its pressed and resting heights with tweens that share one
 * handle, so a press or release takes over from the motion in progress. The position found on
 * creation is put back on each enable.
 */
#include "toolkit/ui/button_press_animation.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"
#include "utils/tweens.h"

namespace Quillmoor {
using namespace Engine;

namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.25f;

} // namespace

void ButtonPressAnimation::Describe(Fields<ButtonPressAnimation>& fields) {
    fields.Add("_root", &ButtonPressAnimation::_root);
    fields.Add("_pressY", &ButtonPressAnimation::_pressY);
}

void ButtonPressAnimation::OnCreate() { _baseAnchorPosition = _root->anchoredPosition(); }

void ButtonPressAnimation::OnEnable() { _root->SetAnchoredPosition(_baseAnchorPosition); }

void ButtonPressAnimation::OnPointerDown(const PointerEvent&) {
    Utils::Kill(_tweener);
    _tweener = Tween::AnchoredMoveAxis(_root, 1, _pressY, PressSeconds);
}

// Also runs when the pointer merely leaves; from rest the tween then goes from 0 to 0.
void ButtonPressAnimation::OnPointerUp(const PointerEvent&) {
    Utils::Kill(_tweener);
    _tweener = Tween::AnchoredMoveAxis(_root, 1, 0, ReleaseSeconds).SetEase(Ease::OutBounce);
}

} // namespace Quillmoor
