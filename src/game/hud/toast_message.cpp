/*
 * Fills one toast label, places it, and starts a move and a fade with the same delay and duration,
 * after which the label's object is switched off.
 */
#include "game/hud/toast_message.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"

namespace VavuroVero {

using namespace Engine;

void ToastMessage::PrepareText(LabelWithIcon& text, const MessageData& param) {
    text.SetText(param.message).SetTextColor(param.color).SetIcon(param.sprite).ForceLayout();
    RectTransform& rect = text.rectTransform();
    Vector2 start;
    if (param.screenPosition)
        start =
            Quillmoor::ScreenPointToRectTransformPoint(Vector2(*param.screenPosition), *rect.parent(), *text.canvas());
    rect.SetAnchoredPosition(start);

    const Ref<LabelWithIcon> label = text;
    // Keeps a delayed toast undrawn while it waits; the move's OnStart enables it again.
    label->SetEnabled(false);
    // The movement is an offset from the anchored position, which must therefore be set before
    // this tween starts.
    Tween::AnchoredMove(rect, MovementOf(param), DurationOf(param))
        .SetRelative()
        .SetEase(Ease::OutSine)
        .SetDelay(param.delay)
        .OnStart([label] { label->SetEnabled(true); });
    label->DOFade(0, DurationOf(param)).SetEase(Ease::InCubic).SetDelay(param.delay).OnComplete([label] {
        label->gameObject().SetActive(false);
    });
}

} // namespace VavuroVero
