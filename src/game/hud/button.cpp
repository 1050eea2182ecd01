/*
 * Dresses a button and passes its clicks on. Setters return the button itself, so calls can be
 * chained, and each of them copes with a template that lacks the part in question. SetDisabled is
 * the one that changes behaviour: it sets _canClicked, which OnPointerClick checks before it
 * raises the event.
 */
#include "game/hud/button.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "game/hud/widget.h"
#include "toolkit/ui/button_press_animation.h"
#include "toolkit/ui/pointer_scale_animation.h"

namespace VavuroVero {

using namespace Engine;

void Button::Describe(Fields<Button>& fields) {
    fields.Add("_coloredGraphics", &Button::_coloredGraphics);
    fields.Add("_iconCover", &Button::_iconCover);
    fields.Add("_icon", &Button::_icon);
    fields.Add("_text", &Button::_text);
    fields.Add("_shine", &Button::_shine);
    fields.Add("_disabledCover", &Button::_disabledCover);
    fields.Add("_onClick", &Button::_onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_canClicked) _onClick(*this);
}

Button& Button::SetButtonColor(const Color& color) {
    // Unlike the single parts, the entries of this list are not checked, so each must refer to a
    // graphic.
    for (const auto& graphic : _coloredGraphics) graphic->SetColor(color);
    return *this;
}

// One colour for each graphic, in list order. SetButtonColor paints them all alike, so it cannot
// restore a mixed set.
std::vector<Color> Button::GetButtonColors() const {
    std::vector<Color> colors;
    colors.reserve(_coloredGraphics.size());
    for (const auto& graphic : _coloredGraphics) colors.push_back(graphic->color());
    return colors;
}

Button& Button::SetIcon(Ref<Sprite> sprite) {
    if (_icon) _icon->SetSprite(sprite);
    return *this;
}

Button& Button::SetIconCoverVisible(bool isVisible) {
    SetShown(_iconCover, isVisible);
    return *this;
}

Button& Button::SetText(std::string_view text) {
    if (_text.HasInstance()) _text.SetText(text);
    return *this;
}

Button& Button::SetTextColor(const Color& color) {
    if (_text.HasInstance()) _text.SetColor(color);
    return *this;
}

Button& Button::SetDisabled(bool isDisabled) {
    _canClicked = !isDisabled;
    SetShown(_disabledCover, isDisabled);
    // The press and scale animations react to the pointer by themselves, so they are switched off
    // along with the clicks. A button may have neither.
    if (const auto scale = Find<Quillmoor::PointerScaleAnimation>()) scale->SetEnabled(_canClicked);
    if (const auto press = Find<Quillmoor::ButtonPressAnimation>()) press->SetEnabled(_canClicked);
    return *this;
}

Button& Button::SetRaycastTarget(bool isTarget) {
    // Includes inactive graphics, so a part that is hidden now has the right setting when it is
    // shown later.
    for (const auto& graphic : FindAllInChildren<Graphic>(Include::Inactive)) graphic->raycastTarget = isTarget;
    return *this;
}

Button& Button::SetShineActive(bool isActive) {
    SetShown(_shine, isActive);
    return *this;
}

} // namespace VavuroVero
