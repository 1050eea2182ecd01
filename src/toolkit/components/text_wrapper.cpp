/*
 * Passes each text, colour and tween call on to the wrapped label through the base's `Get` and
 * `Execute`. Reads and tween starts go through `Get`, since they hand back a result, and setters
 * go through `Execute`. Every lambda works on a `Label&`, so none of them tells a plain label from
 * a rich one.
 */
#include "toolkit/components/text_wrapper.h"

#include "engine/ui/tweens.h"

namespace Quillmoor::UI {
using namespace Engine;

std::string TextWrapper::text() const {
    return Get([](Label& label) { return label.text(); });
}

void TextWrapper::SetText(std::string_view text) const {
    Execute([&](Label& label) { label.SetText(text); });
}

Color TextWrapper::color() const {
    return Get([](Label& label) { return label.color(); });
}

void TextWrapper::SetColor(const Color& color) const {
    Execute([&](Label& label) { label.SetColor(color); });
}

void TextWrapper::SetAlpha(float alpha) const {
    Execute([&](Label& label) { label.SetAlpha(alpha); });
}

Ref<RectTransform> TextWrapper::rectTransform() const {
    return Get([](Label& label) { return Ref(label.rectTransform()); });
}

Ref<Graphic> TextWrapper::maskableGraphic() const {
    return Get([](Label& label) { return Ref(label); });
}

Tween::Handle TextWrapper::DOColor(const Color& endValue, float duration) const {
    return Get([&](Label& label) { return Tween::Tint(label, endValue, duration); });
}

Tween::Handle TextWrapper::DOFade(float alpha, float duration) const {
    return Get([&](Label& label) { return Tween::Fade(label, alpha, duration); });
}

Tween::Handle TextWrapper::DOAnchorPos(const Vector2& endValue, float duration) const {
    // The tween runs on the label's rect transform and not on the label, since the anchored
    // position belongs to the former.
    return Get([&](Label& label) { return Tween::AnchoredMove(label.rectTransform(), endValue, duration); });
}

} // namespace Quillmoor::UI
