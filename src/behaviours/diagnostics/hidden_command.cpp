/*
 * Adds up the time for which the corners are held and raises the event once it exceeds the wait;
 * one frame without the hold starts it again from zero.
 */
#include "behaviours/diagnostics/hidden_command.h"

#include "behaviours/diagnostics/four_corners.h"
#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void HiddenCommand::Describe(Fields<HiddenCommand>& fields) {
    fields.Add("_waitDuration", &HiddenCommand::_waitDuration);
    fields.Add("_onOpen", &HiddenCommand::_onOpen);
}

void HiddenCommand::OnUpdate() {
    _debuggerTime = AreFourCornersHeld() ? _debuggerTime + Time::deltaTime() : 0;
    if (_debuggerTime <= _waitDuration) return;
    _debuggerTime = 0;
    _onOpen();
}

} // namespace Quillmoor
