/*
 * Animates pooled toast texts: both kinds of toast settle where a text starts, then share one
 * routine that moves and fades it over the same delay and duration. When the fade ends the text's
 * object is deactivated, which hands it back to the pool.
 */
#include "toolkit/ui/label_toasts.h"

#include "engine/content/content.h"
#include "engine/core/shared.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"

namespace Quillmoor::UI {
using namespace Engine;

namespace {

template <class T>
void RiseAndFade(Ref<Label> text, const MessageData<T>& param, const Vector2& start, const Vector2& movement,
                 float duration) {
    text->SetText(param.message);
    // Restores the alpha too, which the fade of the text's previous use brought to 0.
    text->SetColor(param.color);
    text->rectTransform().SetAnchoredPosition(start);
    // Keeps the text hidden through its delay; the move's start shows it.
    text->SetEnabled(false);

    // Relative, so a start of (0, 0) and a movement of (0, 400) end at (0, 400).
    Tween::AnchoredMove(text->rectTransform(), movement, duration)
        .SetRelative()
        .SetEase(Ease::OutSine)
        .SetDelay(param.delay)
        .OnStart([text] { text->SetEnabled(true); });
    Tween::Fade(text, 0, duration).SetEase(Ease::InCubic).SetDelay(param.delay).OnComplete([text] {
        text->gameObject().SetActive(false);
    });
}

} // namespace

void ToastMessage::PrepareText(Label& text, const MessageData<Label>& param) {
    RiseAndFade(text, param, {}, MovementOf(param), DurationOf(param));
}

void ToastMessageRichText::PrepareText(RichLabel& text, const MessageData<RichLabel>& param) {
    Vector2 start;
    if (param.screenPosition) {
        start = ScreenPointToRectTransformPoint(*param.screenPosition, *text.rectTransform().parent(), *text.canvas());
    }
    RiseAndFade(text, param, start, MovementOf(param), DurationOf(param));
}

MessageData<Label>& ToastMessage::Sample::Show(std::string message) {
    Ref<ToastMessage>& instance = Shared<Sample>()._instance;
    if (!instance) {
        instance = Instantiate(LoadPrefab());
        Scenes::KeepAcrossLoads(instance->gameObject());
    }
    return instance->Show(std::move(message));
}

Ref<ToastMessage> ToastMessage::Sample::LoadPrefab() { return Content::Load<ToastMessage>("SampleToastMessage"); }

} // namespace Quillmoor::UI
