/*
 * Pairs an image with a text and lets callers fill, tint, fade and place the two as one. The
 * setters chain, so a pooled label can be refilled in one statement. Position and canvas are those
 * of the icon, while rectTransform is that of the whole label.
 */
#include "game/hud/label_with_icon.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/widget.h"

namespace VavuroVero {

using namespace Engine;

void LabelWithIcon::Describe(Fields<LabelWithIcon>& fields) {
    fields.Add("_layoutGroup", &LabelWithIcon::_layoutGroup);
    fields.Add("_icon", &LabelWithIcon::_icon);
    fields.Add("_label", &LabelWithIcon::_label);
}

LabelWithIcon& LabelWithIcon::SetIcon(Ref<Sprite> sprite) {
    SetShown(_icon, static_cast<bool>(sprite));
    if (!sprite) return *this;
    _icon->SetSprite(sprite);
    // An earlier DOFade may have left the icon transparent.
    _icon->SetAlpha(1);
    RectTransform& rect = _icon->rectTransform();
    // Width follows the sprite's aspect at the present height: a 200 by 100 sprite in an icon 50
    // high becomes 100 wide.
    rect.SetSize(0, rect.size().y * sprite->size().x / sprite->size().y);
    return *this;
}

LabelWithIcon& LabelWithIcon::SetText(std::string_view text) {
    _label.SetText(text);
    return *this;
}

LabelWithIcon& LabelWithIcon::SetTextColor(const Color& color) {
    _label.SetColor(color);
    return *this;
}

Tween::Handle LabelWithIcon::DOFade(float endValue, float duration) {
    // One tween drives both alphas, x for the icon and y for the text, each from its own present
    // value to the shared end value.
    const auto setAlphas = [this](const Vector2& alphas) {
        _icon->SetAlpha(alphas.x);
        _label.SetAlpha(alphas.y);
    };
    return Tween::Between(Vector2(_icon->color().a, _label.color().a), Vector2(endValue), duration, setAlphas)
        .SetTarget(this);
}

void LabelWithIcon::ForceLayout() {
    if (_layoutGroup) _layoutGroup->Rebuild();
}

Vector2 LabelWithIcon::iconPosition() const { return Vector2(_icon->transform().position()); }

RectTransform& LabelWithIcon::rectTransform() const { return RectTransform::Of(gameObject()); }

Ref<Canvas> LabelWithIcon::canvas() const { return _icon->canvas(); }

} // namespace VavuroVero
