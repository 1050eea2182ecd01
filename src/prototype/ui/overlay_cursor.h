#pragma once

#include "engine/input/key.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
} // namespace Engine

namespace Quillmoor::Prototype {

/// A cursor image that follows the mouse and looks pressed while its button is held, for recording play. A key shows
/// and hides it.
class OverlayCursor final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<OverlayCursor>& fields);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _cursor;
    Engine::Ref<Engine::Sprite> _normalSprite;
    Engine::Ref<Engine::Sprite> _clickSprite;
    Engine::Key _hideCursorKeyCode = Engine::Key::F;
    /// Seconds of game time before the cursor first shows.
    float _timeForAppear = 0;
    /// There is no editor, so a cursor kept to it never runs.
    bool _editorOnly = true;
};

} // namespace Quillmoor::Prototype
