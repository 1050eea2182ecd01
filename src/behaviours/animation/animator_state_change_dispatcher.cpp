/*
 * Compares the state hash of the animator's layers with the one recorded at the last check and
 * raises an event where they differ. Creation fills the record, and both update phases run the
 * same check when their flag is set. With both flags on, a change is reported once, by whichever
 * phase sees it first.
 */
#include "behaviours/animation/animator_state_change_dispatcher.h"

#include "engine/content/fields.h"
#include "toolkit/components/qm_behaviour.h"

namespace Quillmoor {
using namespace Engine;

void AnimatorStateChangeDispatcher::Describe(Fields<AnimatorStateChangeDispatcher>& fields) {
    fields.Add("checkOnUpdate", &AnimatorStateChangeDispatcher::checkOnUpdate);
    fields.Add("checkOnLateUpdate", &AnimatorStateChangeDispatcher::checkOnLateUpdate);
}

Ref<Animator> AnimatorStateChangeDispatcher::animator() { return QmBehaviour::ReturnOrGet(*this, _animator); }

void AnimatorStateChangeDispatcher::OnCreate() {
    const Ref<Animator> watched = animator();
    if (!watched) return;
    for (int layer = 0; layer < watched->layerCount(); ++layer) {
        _dict.emplace(layer, watched->CurrentState(layer).fullPathHash);
    }
}

void AnimatorStateChangeDispatcher::OnUpdate() {
    if (checkOnUpdate) Check();
}

void AnimatorStateChangeDispatcher::OnLateUpdate() {
    if (checkOnLateUpdate) Check();
}

void AnimatorStateChangeDispatcher::Check() {
    const Ref<Animator> watched = animator();
    if (!watched) return;
    for (int layer = 0; layer < watched->layerCount(); ++layer) {
        // A layer that was not there on creation has no record, so it is passed over.
        if (!_dict.contains(layer)) continue;
        int& recorded = _dict.at(layer);
        const int current = watched->CurrentState(layer).fullPathHash;
        if (current != recorded) onChangeState(layer, recorded, current);
        // Overwritten after the event, which still needs the old hash.
        recorded = current;
    }
}

} // namespace Quillmoor
