/*
 * Looks the animator up on first use and keeps it, searching again while the kept reference is
 * empty.
 */
#include "behaviours/animation/animation_event_receiver.h"

namespace Quillmoor {
using namespace Engine;

Ref<Animator> AnimationEventWithStringReceiver::animator() {
    if (!_animator) _animator = Find<Animator>();
    return _animator;
}

} // namespace Quillmoor
