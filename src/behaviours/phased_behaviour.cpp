/*
 * Passes the three engine callbacks to the one step, asking for the chosen phases anew at each
 * call.
 */
#include "behaviours/phased_behaviour.h"

namespace Quillmoor {
using namespace Engine;

void PhasedBehaviour::OnUpdate() {
    if (Utils::IsUpdate(phases())) OnPhase();
}

void PhasedBehaviour::OnLateUpdate() {
    if (Utils::IsLateUpdate(phases())) OnPhase();
}

void PhasedBehaviour::OnFixedUpdate() {
    if (Utils::IsFixedUpdate(phases())) OnPhase();
}

} // namespace Quillmoor
