#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Quillmoor {

/// A hand cursor that shows a looping drag hint or a blinking tap hint. Positions are anchored positions.
class SimpleTutorial final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SimpleTutorial>& fields);

    /// Switches the tutorial on with its cursor hidden.
    void Prepare();
    /// Neither of these two stops a hint that is running.
    void Move(const Engine::Vector2& from, const Engine::Vector2& to, float duration, Ease ease);
    /// Blinks in real time.
    void Tap(const Engine::Vector2& position, float duration);
    void Hide();

private:
    void ShowCursorAt(const Engine::Vector2& position);
    void Kill();

    Engine::Ref<Engine::Image> _cursor;
    Engine::Ref<Engine::Sprite> _cursorDefaultSprite;
    Engine::Ref<Engine::Sprite> _cursorTapSprite;
};

} // namespace Quillmoor
