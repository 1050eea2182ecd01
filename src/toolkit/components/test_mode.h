#pragma once

#include "engine/core/shared.h"

namespace Quillmoor {

/// The switch that the prototype shell and the game both read to leave out effects while testing.
class TestMode {
public:
    static bool isOn() { return Engine::Shared<TestMode>()._isOn; }
    static void Set(bool isOn) { Engine::Shared<TestMode>()._isOn = isOn; }

private:
    bool _isOn = false;
};

} // namespace Quillmoor
