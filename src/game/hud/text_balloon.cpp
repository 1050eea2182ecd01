/*
 * Switches a balloon between one text and a row of pooled icon labels, and scales it in and out.
 * SetText returns the labels to the pool and shows the wrapper. SetLabelWithIcon hides the wrapper
 * and takes one more label, so a fresh row needs CollectLabelWithIcon first.
 */
#include "game/hud/text_balloon.h"

#include "engine/content/fields.h"
#include "game/hud/widget.h"

namespace VavuroVero {

using namespace Engine;

void TextBalloon::Describe(Fields<TextBalloon>& fields) {
    fields.Add("_textWrapper", &TextBalloon::_textWrapper);
    fields.Add("_labelWithIconPool", &TextBalloon::_labelWithIconPool);
}

TextBalloon& TextBalloon::SetText(std::string_view text) {
    CollectLabelWithIcon();
    SetShown(_textWrapper, true);
    _textWrapper.SetText(text);
    return *this;
}

TextBalloon& TextBalloon::SetLabelWithIcon(Ref<Sprite> sprite, std::string_view text) {
    SetShown(_textWrapper, false);
    _labelWithIconPool.Get()->SetIcon(sprite).SetText(text);
    return *this;
}

Tween::Handle TextBalloon::PlayAppear(float duration) {
    Appear();
    return Tween::Scale(transform(), 1, duration).SetEase(Ease::OutBack);
}

Tween::Handle TextBalloon::PlayHide(float duration, std::function<void()> onComplete) {
    Tween::Kill(transform());
    return Tween::Scale(transform(), 0, duration).SetEase(Ease::InBack).OnComplete([this, onComplete] {
        // Hides before the callback runs, so onComplete may show the balloon again without Hide
        // undoing it.
        Hide();
        if (onComplete) onComplete();
    });
}

} // namespace VavuroVero
