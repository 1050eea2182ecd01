/*
 * Describes a button whose parts come from a template and whose look is changed through chained
 * setters. The parts are references that may be empty, and only the click event and _canClicked
 * concern input.
 */
#pragma once

#include <string_view>

#include "engine/content/bound_event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Graphic;
class Image;
class Sprite;
} // namespace Engine

namespace VavuroVero {

/// The game's button. A part that a template leaves out is skipped.
class Button final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<Button>& fields);

    // Hands out the event itself, so callers add and remove their handlers on it directly.
    Engine::BoundEvent<Button&>& onClick() { return _onClick; }
    void OnPointerClick(const Engine::PointerEvent& pointer) override;

    Button& SetButtonColor(const Engine::Color& color);
    std::vector<Engine::Color> GetButtonColors() const;
    Button& SetIcon(Engine::Ref<Engine::Sprite> sprite);
    Button& SetIconCoverVisible(bool isVisible);
    Button& SetText(std::string_view text);
    // Empty both for an empty label and for a button without one.
    std::string text() const { return _text.HasInstance() ? _text.text() : std::string(); }
    Button& SetTextColor(const Engine::Color& color);
    /// A disabled button is covered, does not move and ignores clicks.
    Button& SetDisabled(bool isDisabled);
    // Reflects SetDisabled alone, not whether the object is active.
    bool isDisabled() const { return !_canClicked; }
    Button& SetRaycastTarget(bool isTarget);
    Button& SetShineActive(bool isActive);

private:
    /// Tinted together.
    std::vector<Engine::Ref<Engine::Graphic>> _coloredGraphics;
    Engine::Ref<Engine::Graphic> _iconCover;
    Engine::Ref<Engine::Image> _icon;
    Quillmoor::UI::TextWrapper _text;
    Engine::Ref<Engine::Image> _shine;
    Engine::Ref<Engine::Graphic> _disabledCover;
    Engine::BoundEvent<Button&> _onClick;
    // Not among the described fields, so a button starts enabled whatever its template says.
    bool _canClicked = true;
};

} // namespace VavuroVero
