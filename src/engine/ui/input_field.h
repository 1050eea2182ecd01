#pragma once

#include <string>

#include "engine/ui/controls.h"

namespace Engine {

struct InputEvent;
class Label;

/// One line of editable text. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class InputField final : public Control, public IPointerClickHandler {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& text() const { return _text; }
    /// Control characters, and what exceeds the length limit, are dropped.
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent& pointer) override;

    BoundEvent<const std::string&> onValueChanged;
    BoundEvent<const std::string&> onEndEdit;

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;

    void Obey(const InputEvent& event);
    /// Replaces the characters from `from` up to `to`, and leaves the caret after the new ones.
    void Replace(int from, int to, std::string_view text);
    void EndEdit();
    void Show();

    std::string _text;
    /// In characters; 0 is no limit.
    int _maxLength = 0;
    Ref<Label> _label;
    /// Active while the field is empty and idle.
    Ref<SceneObject> _placeholder;

    bool _isEditing = false;
    int _editStartFrame = 0;
    int _caret = 0;
};

} // namespace Engine
