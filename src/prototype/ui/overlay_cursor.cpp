/*
 * Moves a cursor image to the pointer late in each frame. OnCreate decides whether it runs and
 * whether the image starts hidden; OnLateUpdate then handles the delay, the key, the position and
 * the look, in that order.
 */
#include "prototype/ui/overlay_cursor.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

/// The game never runs inside an editor.
constexpr bool IsEditor = false;

} // namespace

void OverlayCursor::Describe(Fields<OverlayCursor>& fields) {
    fields.Add("_canvas", &OverlayCursor::_canvas);
    fields.Add("_cursor", &OverlayCursor::_cursor);
    fields.Add("_normalSprite", &OverlayCursor::_normalSprite);
    fields.Add("_clickSprite", &OverlayCursor::_clickSprite);
    fields.Add("_hideCursorKeyCode", &OverlayCursor::_hideCursorKeyCode);
    fields.Add("_timeForAppear", &OverlayCursor::_timeForAppear);
    fields.Add("_editorOnly", &OverlayCursor::_editorOnly);
}

void OverlayCursor::OnCreate() {
    if (_editorOnly && !IsEditor) {
        gameObject().SetActive(false);
        return;
    }
    // Only the image's object is switched off here; the countdown in OnLateUpdate switches it on
    // again.
    if (_timeForAppear > 0) _cursor->gameObject().SetActive(false);
}

void OverlayCursor::OnLateUpdate() {
    SceneObject& cursor = _cursor->gameObject();
    if (_timeForAppear > 0) {
        _timeForAppear -= Time::deltaTime();
        // Runs once, since the time left is then no longer above 0. The key can show the image
        // sooner.
        if (_timeForAppear <= 0) cursor.SetActive(true);
    }
    if (Input::WasKeyPressed(_hideCursorKeyCode)) cursor.SetActive(!cursor.isActiveSelf());
    if (!cursor.isActiveSelf()) return;

    const RectTransform& area = _canvas->rectTransform();
    // Without a local point the image stays where it was. Otherwise z 0 puts it on the canvas's
    // own plane.
    if (const auto local = area.ScreenToLocal(Input::pointerPosition(), _canvas->eventCamera())) {
        cursor.transform().SetPosition(area.transform().TransformPoint({*local, 0}));
    }
    const Ref<Sprite> look = Input::isPointerHeld() ? _clickSprite : _normalSprite;
    if (_cursor->sprite() != look) _cursor->SetSprite(look);
}

} // namespace Quillmoor::Prototype
