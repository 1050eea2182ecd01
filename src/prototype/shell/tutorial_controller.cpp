/*
 * Shows a drag or tap hint with the hand cursor that Init hands over. Each StartTutorial first
 * calls the base, which raises the flag that Hide looks at, and then sets the cursor going. Init
 * has to come before StartTutorial, because the drag hint uses the cursor directly.
 */
#include "prototype/shell/tutorial_controller.h"

#include "behaviours/widgets/simple_tutorial.h"
#include "engine/content/fields.h"

namespace Quillmoor::Prototype {

using namespace Engine;

void TutorialController::Hide() {
    // Lowers the flag and goes on only if it was up, so a controller whose hint is not running
    // leaves the shared cursor alone.
    if (!std::exchange(_isActive, false)) return;
    if (_tutorial) _tutorial->Hide();
}

void HandMoveTutorialController::Describe(Fields<HandMoveTutorialController>& fields) {
    fields.Add("_from", &HandMoveTutorialController::_from);
    fields.Add("_to", &HandMoveTutorialController::_to);
    fields.Add("_duration", &HandMoveTutorialController::_duration);
    fields.Add("_ease", &HandMoveTutorialController::_ease);
}

void HandMoveTutorialController::StartTutorial() {
    TutorialController::StartTutorial();
    _tutorial->Move(_from, _to, _duration, _ease);
}

void HandTapTutorialController::Describe(Fields<HandTapTutorialController>& fields) {
    fields.Add("_position", &HandTapTutorialController::_position);
    fields.Add("_delay", &HandTapTutorialController::_delay);
    fields.Add("_duration", &HandTapTutorialController::_duration);
}

void HandTapTutorialController::StartTutorial() {
    TutorialController::StartTutorial();
    // A delay of zero or less taps within this call, without a timer.
    if (_delay <= 0) return Tap();
    // The controller is the target, so the call dies with it.
    Tween::Delay(_delay, [this] { Tap(); }).SetUnscaled().SetTarget(this);
}

void HandTapTutorialController::Tap() const {
    // A delayed call may find that the cursor has gone in the meantime.
    if (_tutorial) _tutorial->Tap(_position, _duration);
}

} // namespace Quillmoor::Prototype
