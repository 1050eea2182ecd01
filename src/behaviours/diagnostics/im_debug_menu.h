#pragma once

#include <functional>

#include "behaviours/diagnostics/im_grid.h"
#include "engine/input/key.h"

namespace Quillmoor {

/// A grid of buttons that opens on a key, or when the four corners have been held long enough.
class IMDebugMenu : public IMGrid {
public:
    IMDebugMenu(float debugOpenTime, Engine::Key keyCode) : _debugOpenTime(debugOpenTime), _keyCode(keyCode) {}

    bool isOpened() const { return _isOpened; }

    /// Its owner calls these two in every frame. The callback draws the menu, and is called only while it is open.
    void Update(float deltaTime);
    bool OnGUI(const std::function<void()>& callback);

    IMDebugMenu& Close();

private:
    float _debugOpenTime;
    float _pressTime = 0;
    bool _isOpened = false;
    Engine::Key _keyCode;
};

} // namespace Quillmoor
