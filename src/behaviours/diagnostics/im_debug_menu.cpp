/*
 * Update decides when the menu opens, and OnGUI draws it from then until Close is called.
 */
#include "behaviours/diagnostics/im_debug_menu.h"

#include "behaviours/diagnostics/four_corners.h"
#include "engine/input/input.h"

namespace Quillmoor {
using namespace Engine;

void IMDebugMenu::Update(float deltaTime) {
    _pressTime = AreFourCornersHeld() ? _pressTime + deltaTime : 0;
    if ((_pressTime > _debugOpenTime && !_isOpened) || Input::WasKeyPressed(_keyCode)) {
        _pressTime = 0;
        _isOpened = true;
    }
}

bool IMDebugMenu::OnGUI(const std::function<void()>& callback) {
    if (_isOpened && callback) callback();
    // Read after the callback, so a menu that closes itself while drawing already returns false.
    return _isOpened;
}

IMDebugMenu& IMDebugMenu::Close() {
    _pressTime = 0;
    _isOpened = false;
    return *this;
}

} // namespace Quillmoor
