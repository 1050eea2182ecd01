#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "game/hud/button.h"
#include "toolkit/pools/active_pooling_container.h"

namespace VavuroVero {

/// One card of the board. A part shows once it has been set.
class MultipleChoiceOption final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<MultipleChoiceOption>& fields);

    /// Makes it blank.
    MultipleChoiceOption& Prepare();
    MultipleChoiceOption& SetHeaderText(std::string_view text);
    MultipleChoiceOption& SetIcon(Engine::Ref<Engine::Sprite> sprite);
    MultipleChoiceOption& SetDescriptionText(std::string_view text);
    MultipleChoiceOption& SetPremium();
    MultipleChoiceOption& SetBackgroundColor(const Engine::Color& color);
    /// For a click outside its buttons.
    MultipleChoiceOption& SetClickCallback(std::function<void()> action);
    void OnPointerClick(const Engine::PointerEvent& pointer) override;

    /// Shows the button, without its earlier subscribers. The third starts disabled. Empty for a bad index.
    Engine::Ref<Button> TryUseButton(int index);
    const std::vector<Engine::Ref<Button>>& buttons() const { return _buttons; }

private:
    static constexpr Engine::Color _normalColor = Engine::Color::FromBytes(255, 237, 187);
    static constexpr Engine::Color _premiumColor = Engine::Color::FromBytes(64, 152, 255);

    Quillmoor::UI::TextWrapper _headerText;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _glowLine;
    Quillmoor::UI::TextWrapper _descriptionText;
    std::vector<Engine::Ref<Button>> _buttons;
    std::function<void()> _onClick;
};

/// The board on which the offices and the upgrade spots lay out their cards.
class MultipleChoice final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<MultipleChoice>& fields);

    /// Takes every card back.
    MultipleChoice& Prepare();
    Engine::Ref<MultipleChoiceOption> GetOption();
    MultipleChoice& SetTitle(std::string_view title);
    /// The panel behind the cards.
    MultipleChoice& ShowBoard(bool show);

    Tween::Handle PlayOpen();
    Tween::Handle PlayClose();
    void Close();
    /// From the start of its opening to the start of its closing.
    bool isOpen() const { return _isOpen; }
    bool isBoardShown() const { return _board->isActiveSelf(); }
    Engine::Ref<Engine::SceneObject> closeButton() const { return _closeButton; }

private:
    Quillmoor::ActivePoolingContainer<MultipleChoiceOption> _optionContainer;
    Engine::Ref<Engine::SceneObject> _board;
    Quillmoor::UI::TextWrapper _title;
    Engine::Ref<Engine::SceneObject> _closeButton;
    bool _isOpen = false;
};

} // namespace VavuroVero
