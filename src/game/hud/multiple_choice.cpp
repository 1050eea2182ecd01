/*
 * Fills a board with cards drawn from a pool and animates the board in and out. A caller first
 * calls Prepare on the board, which collects the cards of the last use, then GetOption once per
 * card, and then PlayOpen. Each card arrives blank, and its setters reveal the parts they fill. A
 * click on a card runs its stored callback, while its buttons carry subscribers of their own.
 */
#include "game/hud/multiple_choice.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "game/hud/widget.h"

namespace VavuroVero {

using namespace Engine;

void MultipleChoiceOption::Describe(Fields<MultipleChoiceOption>& fields) {
    fields.Add("_headerText", &MultipleChoiceOption::_headerText);
    fields.Add("_background", &MultipleChoiceOption::_background);
    fields.Add("_icon", &MultipleChoiceOption::_icon);
    fields.Add("_glowLine", &MultipleChoiceOption::_glowLine);
    fields.Add("_descriptionText", &MultipleChoiceOption::_descriptionText);
    fields.Add("_buttons", &MultipleChoiceOption::_buttons);
}

// Cards are reused, so what the last user showed, coloured or subscribed to the card must go
// first. Subscribers of the buttons stay until TryUseButton clears them.
MultipleChoiceOption& MultipleChoiceOption::Prepare() {
    SetShown(_headerText, false);
    SetShown(_icon, false);
    SetShown(_descriptionText, false);
    SetShown(_glowLine, false);
    for (const auto& button : _buttons) SetShown(button, false);
    return SetBackgroundColor(_normalColor).SetClickCallback(nullptr);
}

MultipleChoiceOption& MultipleChoiceOption::SetHeaderText(std::string_view text) {
    _headerText.SetText(text);
    SetShown(_headerText, true);
    return *this;
}

MultipleChoiceOption& MultipleChoiceOption::SetIcon(Ref<Sprite> sprite) {
    _icon->SetSprite(sprite);
    SetShown(_icon, true);
    return *this;
}

MultipleChoiceOption& MultipleChoiceOption::SetDescriptionText(std::string_view text) {
    _descriptionText.SetText(text);
    SetShown(_descriptionText, true);
    return *this;
}

MultipleChoiceOption& MultipleChoiceOption::SetPremium() {
    SetShown(_glowLine, true);
    return SetBackgroundColor(_premiumColor);
}

MultipleChoiceOption& MultipleChoiceOption::SetBackgroundColor(const Color& color) {
    _background->SetColor(color);
    return *this;
}

MultipleChoiceOption& MultipleChoiceOption::SetClickCallback(std::function<void()> action) {
    // Replaces the earlier action; nullptr leaves the card without a response to clicks.
    _onClick = std::move(action);
    return *this;
}

void MultipleChoiceOption::OnPointerClick(const PointerEvent&) {
    // A copy, since the action may prepare this card anew.
    if (const auto action = _onClick) action();
}

Ref<Button> MultipleChoiceOption::TryUseButton(int index) {
    if (index < 0 || index >= std::ssize(_buttons)) return nullptr;
    const Ref<Button> button = _buttons[index];
    button->onClick().Clear();
    // Set for every index, so a button that an earlier use left disabled is enabled again at 0 and
    // 1.
    button->SetDisabled(index == 2);
    SetShown(button, true);
    return button;
}

void MultipleChoice::Describe(Fields<MultipleChoice>& fields) {
    fields.Add("_optionContainer", &MultipleChoice::_optionContainer);
    fields.Add("_board", &MultipleChoice::_board);
    fields.Add("_title", &MultipleChoice::_title);
    fields.Add("_closeButton", &MultipleChoice::_closeButton);
}

MultipleChoice& MultipleChoice::Prepare() {
    _optionContainer.CollectAll();
    gameObject().SetActive(true);
    return *this;
}

// Goes through the card's own Prepare, so callers need to set only the parts they want.
Ref<MultipleChoiceOption> MultipleChoice::GetOption() { return _optionContainer.Get()->Prepare(); }

MultipleChoice& MultipleChoice::SetTitle(std::string_view title) {
    _title.SetText(title);
    return *this;
}

MultipleChoice& MultipleChoice::ShowBoard(bool show) {
    _board->SetActive(show);
    return *this;
}

Tween::Handle MultipleChoice::PlayOpen() {
    _isOpen = true;
    return PopIn(transform());
}

// The board counts as closed at once, yet its object stays active for the 0.2 seconds of
// shrinking.
Tween::Handle MultipleChoice::PlayClose() {
    _isOpen = false;
    // A scale tween still running here would pull against the shrinking one.
    Tween::Kill(transform());
    return Tween::Scale(transform(), 0, 0.2f).SetEase(Ease::InSine).OnComplete([this] { Close(); });
}

// Also works without PlayClose, for a board that has to vanish at once, hence it resets the flag
// itself.
void MultipleChoice::Close() {
    _isOpen = false;
    ShowBoard(false).SetTitle("");
    gameObject().SetActive(false);
}

} // namespace VavuroVero
