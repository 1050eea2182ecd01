/*
 * Enlarges the object at once on a press and eases it back on release, each step first killing the
 * tween that may still be running. While disabled, a press is ignored and a release starts no
 * tween.
 */
#include "toolkit/ui/pointer_scale_animation.h"

#include "engine/content/fields.h"
#include "utils/tweens.h"

namespace Quillmoor {
using namespace Engine;

void PointerScaleAnimation::Describe(Fields<PointerScaleAnimation>& fields) {
    fields.Add("_pointerDownScale", &PointerScaleAnimation::_pointerDownScale);
    fields.Add("_animationDuration", &PointerScaleAnimation::_animationDuration);
    fields.Add("_easeType", &PointerScaleAnimation::_easeType);
}

// Read once, so a press during the spring back cannot make a half-way scale the resting one.
void PointerScaleAnimation::OnCreate() { _defaultScale = transform().localScale(); }

void PointerScaleAnimation::OnPointerDown(const PointerEvent&) {
    if (!enabled()) return;
    Utils::Kill(_tween);
    transform().SetLocalScale(_pointerDownScale);
}

void PointerScaleAnimation::OnPointerUp(const PointerEvent&) {
    Utils::Kill(_tween);
    if (enabled()) _tween = Tween::Scale(transform(), _defaultScale, _animationDuration).SetEase(_easeType);
}

} // namespace Quillmoor
