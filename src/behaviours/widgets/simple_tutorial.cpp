/*
 * Shows one cursor image that either slides in a loop or changes between two sprites. Both hints
 * first reset the cursor through ShowCursorAt and then loop without an end, until Hide kills them.
 * The slide belongs to the cursor's rectangle and the blinking to its image, which is why Kill
 * names both.
 */
#include "behaviours/widgets/simple_tutorial.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"

namespace Quillmoor {
using namespace Engine;

void SimpleTutorial::Describe(Fields<SimpleTutorial>& fields) {
    fields.Add("_cursor", &SimpleTutorial::_cursor);
    fields.Add("_cursorDefaultSprite", &SimpleTutorial::_cursorDefaultSprite);
    fields.Add("_cursorTapSprite", &SimpleTutorial::_cursorTapSprite);
    fields.Method("Prepare", &SimpleTutorial::Prepare);
    fields.Method("Hide", &SimpleTutorial::Hide);
}

void SimpleTutorial::Prepare() {
    gameObject().SetActive(true);
    _cursor->gameObject().SetActive(false);
}

void SimpleTutorial::Move(const Vector2& from, const Vector2& to, float duration, Ease ease) {
    ShowCursorAt(from);
    Tween::AnchoredMove(_cursor->rectTransform(), to, duration).SetEase(ease).SetLoops(Tween::Forever);
}

void SimpleTutorial::Tap(const Vector2& position, float duration) {
    ShowCursorAt(position);
    // The sprite on show is the only state of the blinking, so it has to start from the resting
    // one, as ShowCursorAt sees to.
    const auto blink = [cursor = _cursor, resting = _cursorDefaultSprite, tapping = _cursorTapSprite] {
        cursor->SetSprite(cursor->sprite() == resting ? tapping : resting);
    };
    // An empty interval serves as the timer: a duration of 0.5 changes the sprite twice a second.
    Tween::Sequence::Create()
        .AppendInterval(duration)
        .OnStepComplete(blink)
        .SetLoops(Tween::Forever)
        .SetUnscaled()
        .SetTarget(_cursor);
}

void SimpleTutorial::Hide() {
    Kill();
    gameObject().SetActive(false);
}

void SimpleTutorial::ShowCursorAt(const Vector2& position) {
    _cursor->SetSprite(_cursorDefaultSprite);
    _cursor->gameObject().SetActive(true);
    _cursor->rectTransform().SetAnchoredPosition(position);
}

void SimpleTutorial::Kill() {
    Tween::Kill(_cursor);
    Tween::Kill(_cursor->rectTransform());
}

} // namespace Quillmoor
