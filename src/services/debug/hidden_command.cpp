/*
 * Watches pointer presses for a secret sequence of screen areas and calls `onMatch` when it is
 * complete. Each new press becomes a digit, pushed into a window as long as the password.
 */
#include "services/debug/hidden_command.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"

namespace Velmora {

using namespace Engine;

void HiddenCommand::Describe(Fields<HiddenCommand>& fields) {
    fields.Add("camera", &HiddenCommand::_camera);
    fields.Add("password", &HiddenCommand::_password);
}

void HiddenCommand::OnCreate() {
    // No press makes a blank.
    if (_password.empty()) _password.assign(9, ' ');
    _word.assign(_password.size(), ' ');
}

Ref<Camera> HiddenCommand::eventCamera() const { return _camera ? _camera : Camera::Main(); }

void HiddenCommand::Raycast(const PointerEvent& pointer, std::vector<PointerHit>&) {
    // Only the change from up to down counts, so a held pointer adds one digit.
    const bool wasDown = std::exchange(_isDown, pointer.mayClick);
    if (_isDown && !wasDown) CountPress(pointer.position);
}

void HiddenCommand::CountPress(const Vector2& position) {
    // On a 1080 x 1920 screen, (540, 100) gives column 1 and row 0, which is '2'. A position at x
    // = 1080 gives column 3 and is dropped.
    const Vector2 cell = position * 3.0f / Vector2(Screen::size());
    const int column = Math::FloorToInt(cell.x);
    const int row = Math::FloorToInt(cell.y);
    if (column < 0 || column > 2 || row < 0 || row > 2) return;
    _word.erase(0, 1).push_back(static_cast<char>('1' + column + 3 * row));
    if (_word == _password && onMatch) onMatch();
}

} // namespace Velmora
