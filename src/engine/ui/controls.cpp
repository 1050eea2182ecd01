/*
 * Turns pointer events on buttons, toggles and sliders into state changes, a tint and callbacks.
 * Presses and releases go through the shared base, which tints the graphic; clicks and drags act
 * only while the control and the groups above it allow it. Toggles and sliders store and show a
 * new value before calling back, so listeners find it up to date.
 */
#include "engine/ui/controls.h"

#include "engine/content/fields.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr Color DisabledTint{0.8f, 0.8f, 0.8f, 0.5f};

} // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::_isInteractable);
    fields.Add("graphic", &Control::_graphic);
    fields.Add("pressedTint", &Control::_pressedTint);
    fields.Method("SetInteractable", &Control::SetInteractable);
}

// A single enabled group, on this object or anywhere above it, can refuse whatever the control's
// own flag says.
bool Control::interactable() const {
    for (Ref<Transform> above = transform(); above; above = above->parent()) {
        const auto group = above->Find<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return _isInteractable;
}

void Control::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    ShowState(false);
}

void Control::OnPointerDown(const PointerEvent&) { ShowState(interactable()); }

void Control::OnPointerUp(const PointerEvent&) { ShowState(false); }

// Disabled wins over pressed. Only the control's own flag dims it; a group above just keeps a
// press from showing.
void Control::ShowState(bool isPressed) {
    const Ref<Graphic> graphic = _graphic ? _graphic : Find<Graphic>();
    if (graphic) graphic->tint = !_isInteractable ? DisabledTint : isPressed ? _pressedTint : Colors::White;
}

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Add("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable()) onClick();
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("checkmark", &Toggle::_checkmark);
    fields.Add("onValueChanged", &Toggle::onValueChanged);
    fields.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool isOn) {
    // Also ends the recursion when a listener sets the same value again.
    if (isOn == _isOn) return;
    SetOnQuietly(isOn);
    onValueChanged(isOn);
}

void Toggle::SetOnQuietly(bool isOn) {
    _isOn = isOn;
    if (_checkmark) _checkmark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable()) SetOn(!_isOn);
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields.Add("value", &Slider::_value);
    fields.Add("min", &Slider::_min);
    fields.Add("max", &Slider::_max);
    fields.Add("fill", &Slider::_fill);
    fields.Add("handle", &Slider::_handle);
    fields.Add("onValueChanged", &Slider::onValueChanged);
    fields.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // NaN equals nothing, itself included, so it would get past the check below and be stored; it
    // becomes the minimum instead.
    const float kept = std::isnan(value) ? _min : Math::Clamp(value, _min, _max);
    if (kept == _value) return;
    _value = kept;
    ShowValue();
    onValueChanged(kept);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    // A press counts as the first drag, so the value jumps to the pointer at once.
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const Ref<RectTransform> moving = _handle ? _handle : _fill;
    const Ref<RectTransform> track = moving ? moving->parent() : Find<RectTransform>();
    if (!track || !interactable()) return;
    if (const auto point = track->ScreenToLocal(pointer.position, pointer.pressCamera)) {
        // On a track from -100 to 100, a pointer at 50 is 0.75 of the way, which in a range of 0
        // to 10 gives 7.5.
        SetValue(Math::Lerp(_min, _max, Math::InverseLerp(track->rect().min().x, track->rect().max().x, point->x)));
    }
}

void Slider::ShowValue() {
    const float share = Math::InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetAnchors({0, 0}, {share, 1});
    // The handle moves sideways only; its vertical anchors are kept.
    if (_handle) _handle->SetAnchors({share, _handle->anchorMin().y}, {share, _handle->anchorMax().y});
}

} // namespace Engine
