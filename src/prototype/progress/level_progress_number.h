#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class RichLabel;
class Sprite;
} // namespace Engine

namespace Quillmoor::Prototype {

/// One numbered marker of a level progress bar, on for a level reached and off for one to come.
class LevelProgressNumber final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LevelProgressNumber>& fields);

    /// Shows the text too.
    void SetNumber(std::string_view text);
    void ToOn();
    void ToOff();
    /// Switches on, if it is off, and springs back from half as large again.
    Tween::Handle PlayOn(float duration);
    void SetSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetNumberVisible(bool visible);

private:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Sprite> _offBackground;
    Engine::Ref<Engine::Sprite> _onBackground;
    Engine::Ref<Engine::RichLabel> _number;

    Tween::Handle _pop;
    /// What the pop under way returns to.
    Engine::Vector3 _popRestScale{1};
};

} // namespace Quillmoor::Prototype
