/*
 * Implements a button whose look is set through chained setters, each returning the button itself.
 * The covers and the shine are optional and go through SetShown, while the icon and the coloured
 * graphics are used directly and have to be assigned. The press animation and the list of graphics
 * are looked up on first use and then kept. A click goes straight to the listeners of _onClick,
 * with the button as the argument.
 */
#include "prototype/ui/button_with_cover.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "toolkit/ui/button_press_animation.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

// Passes over a null reference, so a button can do without the part.
template <class T>
void SetShown(const Ref<T>& part, bool isShown) {
    if (part) part->gameObject().SetActive(isShown);
}

} // namespace

void ButtonWithCover::Describe(Fields<ButtonWithCover>& fields) {
    fields.Add("_coloredGraphics", &ButtonWithCover::_coloredGraphics);
    fields.Add("_iconCover", &ButtonWithCover::_iconCover);
    fields.Add("_icon", &ButtonWithCover::_icon);
    fields.Add("_text", &ButtonWithCover::_text);
    fields.Add("_shine", &ButtonWithCover::_shine);
    fields.Add("_disabledCover", &ButtonWithCover::_disabledCover);
    fields.Add("_onClick", &ButtonWithCover::_onClick);
}

void ButtonWithCover::OnPointerClick(const PointerEvent&) { _onClick(*this); }

ButtonWithCover& ButtonWithCover::SetButtonColor(const Color& color) {
    for (const auto& graphic : _coloredGraphics) graphic->SetColor(color);
    return *this;
}

// Reads the colours as they are now. They may differ from one another until SetButtonColor gives
// all the graphics the same one.
std::vector<Color> ButtonWithCover::GetButtonColors() const {
    std::vector<Color> colors;
    colors.reserve(_coloredGraphics.size());
    for (const auto& graphic : _coloredGraphics) colors.push_back(graphic->color());
    return colors;
}

ButtonWithCover& ButtonWithCover::SetIcon(Ref<Sprite> sprite) {
    _icon->SetSprite(sprite);
    return *this;
}

ButtonWithCover& ButtonWithCover::SetIconCoverVisible(bool isVisible) {
    SetShown(_iconCover, isVisible);
    return *this;
}

ButtonWithCover& ButtonWithCover::SetText(std::string_view text) {
    _text.SetText(text);
    return *this;
}

ButtonWithCover& ButtonWithCover::SetTextColor(const Color& color) {
    _text.SetColor(color);
    return *this;
}

ButtonWithCover& ButtonWithCover::SetDisabled(bool isDisabled) {
    SetShown(_disabledCover, isDisabled);
    // The flag records the search, not its result, so a button without the animation is searched
    // just once. An animation added after the first call is not picked up.
    if (!std::exchange(_hasLookedForPressAnimation, true)) _buttonPressAnimationInternal = Find<ButtonPressAnimation>();
    if (_buttonPressAnimationInternal) _buttonPressAnimationInternal->SetEnabled(!isDisabled);
    return *this;
}

ButtonWithCover& ButtonWithCover::SetRaycastTarget(bool active) {
    // The walk through the children is done once and its result kept. The loop below checks each
    // reference, since a graphic may have gone since then.
    if (!std::exchange(_hasCollectedGraphics, true)) _maskableGraphics = FindAllInChildren<Graphic>(Include::Inactive);
    for (const auto& graphic : _maskableGraphics) {
        if (graphic) graphic->raycastTarget = active;
    }
    return *this;
}

ButtonWithCover& ButtonWithCover::SetShineActive(bool enable) {
    SetShown(_shine, enable);
    return *this;
}

} // namespace Quillmoor::Prototype
