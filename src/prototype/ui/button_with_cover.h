#pragma once

#include <string_view>
#include <vector>

#include "engine/content/bound_event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Graphic;
class Image;
class Sprite;
} // namespace Engine

namespace Quillmoor {
class ButtonPressAnimation;
}

namespace Quillmoor::Prototype {

/// A button in colours of its own, with an icon that can be covered, a label, a shine and a cover for when it is
/// disabled. Its face sinks with the `ButtonPressAnimation` on its object.
class ButtonWithCover : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<ButtonWithCover>& fields);

    /// Raised on every click, disabled or not.
    Engine::BoundEvent<ButtonWithCover&>& onClick() { return _onClick; }
    void OnPointerClick(const Engine::PointerEvent& pointer) override;

    ButtonWithCover& SetButtonColor(const Engine::Color& color);
    /// In the order of `_coloredGraphics`.
    std::vector<Engine::Color> GetButtonColors() const;
    ButtonWithCover& SetIcon(Engine::Ref<Engine::Sprite> sprite);
    ButtonWithCover& SetIconCoverVisible(bool isVisible);
    ButtonWithCover& SetText(std::string_view text);
    ButtonWithCover& SetTextColor(const Engine::Color& color);
    /// Covers the button and stops its face from sinking; clicks still come through.
    ButtonWithCover& SetDisabled(bool isDisabled);
    /// For every graphic that the button had when this was first called, hidden ones included.
    ButtonWithCover& SetRaycastTarget(bool active);
    ButtonWithCover& SetShineActive(bool enable);

private:
    std::vector<Engine::Ref<Engine::Graphic>> _coloredGraphics;
    Engine::Ref<Engine::Graphic> _iconCover;
    Engine::Ref<Engine::Image> _icon;
    UI::TextWrapper _text;
    Engine::Ref<Engine::Image> _shine;
    Engine::Ref<Engine::Graphic> _disabledCover;
    Engine::BoundEvent<ButtonWithCover&> _onClick;

    Engine::Ref<ButtonPressAnimation> _buttonPressAnimationInternal;
    bool _hasLookedForPressAnimation = false;
    std::vector<Engine::Ref<Engine::Graphic>> _maskableGraphics;
    bool _hasCollectedGraphics = false;
};

} // namespace Quillmoor::Prototype
