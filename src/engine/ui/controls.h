#pragma once

#include "engine/content/bound_event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Graphic;
class RectTransform;

/// What buttons, toggles, sliders and input fields share: their graphic darkens while they are pressed and pales while
/// they are out of use.
class Control : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// Also false under a canvas group that is not interactable.
    bool interactable() const;
    void SetInteractable(bool isInteractable);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    /// An override must call these.
    void OnEnable() override { ShowState(false); }
    void OnDisable() override { ShowState(false); }

private:
    void ShowState(bool isPressed);

    bool _isInteractable = true;
    /// Unless given, the one on its own object.
    Ref<Graphic> _graphic;
    Color _pressedTint{0.8f, 0.8f, 0.8f};
};

class Button final : public Control, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent& pointer) override;

    BoundEvent<> onClick;
};

class Toggle final : public Control, public IPointerClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool isOn() const { return _isOn; }
    void SetOn(bool isOn);
    /// Raises no event.
    void SetOnQuietly(bool isOn);

    void OnPointerClick(const PointerEvent& pointer) override;

    BoundEvent<bool> onValueChanged;

private:
    void OnCreate() override { SetOnQuietly(_isOn); }

    bool _isOn = false;
    /// Active while it is on.
    Ref<SceneObject> _checkmark;
};

/// A value from left to right. It moves the anchors of its fill and its handle within their parents.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float value() const { return _value; }
    /// Kept within its range.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    BoundEvent<float> onValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace Engine
