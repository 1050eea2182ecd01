/*
 * Edits a line of UTF-8 text from input events. A click starts editing, OnUpdate passes the events
 * to Obey, and changes of the text go through Replace, which limits them, moves the caret and
 * raises the event. Positions count characters and are turned into byte offsets where the string
 * is cut. A click ends the edit of other fields first, because the typing state is shared.
 */
#include "engine/ui/input_field.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"

namespace Engine {

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Control>();
    fields.Add("text", &InputField::_text);
    fields.Add("maxLength", &InputField::_maxLength);
    fields.Add("label", &InputField::_label);
    fields.Add("placeholder", &InputField::_placeholder);
    fields.Add("onValueChanged", &InputField::onValueChanged);
    fields.Add("onEndEdit", &InputField::onEndEdit);
}

void InputField::SetText(std::string text) { Replace(0, Utf8::Length(_text), text); }

void InputField::OnPointerClick(const PointerEvent&) {
    if (!interactable()) return;
    // A field that is still being edited must let go of the keyboard first.
    for (const auto& other : FindAllInScenes<InputField>()) {
        if (other && other != this) other->EndEdit();
    }
    _isEditing = true;
    _editStartFrame = Time::frameCount();
    _caret = Utf8::Length(_text);
    Input::SetTyping(true);
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::OnUpdate() {
    // Skips the frame of the click, whose own events could end the edit at once.
    if (!_isEditing || Time::frameCount() == _editStartFrame) return;
    for (const InputEvent& event : Input::events()) {
        // Asked for each event, since one may end the edit and the rest are then not for this
        // field.
        if (_isEditing) Obey(event);
    }
}

void InputField::Obey(const InputEvent& event) {
    if (event.type == InputEvent::Type::PointerDown) return EndEdit();
    if (event.type == InputEvent::Type::Text) return Replace(_caret, _caret, event.text);
    if (event.type != InputEvent::Type::KeyDown) return;

    const int length = Utf8::Length(_text);
    const int before = std::max(_caret - 1, 0);
    const int after = std::min(_caret + 1, length);
    switch (event.key) {
        case Key::Enter:
        case Key::Escape: return EndEdit();
        case Key::Backspace: return Replace(before, _caret, {});
        case Key::Delete: return Replace(_caret, after, {});
        case Key::Left: _caret = before; break;
        case Key::Right: _caret = after; break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = length; break;
        default: return;
    }
    Show();
}

void InputField::Replace(int from, int to, std::string_view text) {
    std::string added(text);
    // Bytes of multibyte characters are 128 or more and stay; as signed chars they would be
    // negative and go.
    std::erase_if(added, [](unsigned char byte) { return byte < ' '; });
    // With a limit of 10, 8 characters and 1 of them replaced, 3 may be added.
    if (_maxLength > 0) added.resize(Utf8::Offset(added, _maxLength - (Utf8::Length(_text) - (to - from))));

    const std::string changed =
        _text.substr(0, Utf8::Offset(_text, from)) + added + _text.substr(Utf8::Offset(_text, to));
    const bool isChanged = std::exchange(_text, changed) != changed;
    _caret = from + Utf8::Length(added);
    Show();
    // Comes last and passes a copy, so a handler may set the text again.
    if (isChanged) onValueChanged(changed);
}

void InputField::EndEdit() {
    // Clearing the flag first makes a nested or repeated call return here, so onEndEdit comes once
    // per edit.
    if (!std::exchange(_isEditing, false)) return;
    Input::SetTyping(false);
    Show();
    onEndEdit(std::string(_text));
}

void InputField::Show() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_isEditing);
    // The caret is put in a copy: "abc" with the caret at 2 shows as "ab|c".
    if (_label) _label->SetText(_isEditing ? std::string(_text).insert(Utf8::Offset(_text, _caret), "|") : _text);
}

} // namespace Engine
