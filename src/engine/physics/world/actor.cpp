/*
 * Keeps an actor's true pose and its transform in step, in both directions. `_shown` remembers
 * what the transform last read, so any difference from it means that other code has moved the
 * object.
 */
#include "engine/physics/world/actor.h"

#include "engine/scene/transform.h"

namespace Engine {

Pose Actor::TransformPose() const { return {body.transform().position(), body.transform().rotation()}; }

void Actor::FollowTransform() {
    const Pose now = TransformPose();
    if (now == _shown) return;
    if (now.position != _shown.position) {
        // Moving `previous` as well makes this a jump, with no glide from the old place.
        pose.position = previous.position = now.position;
        requests.position.reset();
    }
    if (now.rotation != _shown.rotation) pose.rotation = previous.rotation = now.rotation;
    _shown = now;
    restSeconds = 0;
    isDriven = true;
}

Pose Actor::TruePose() {
    if (!isAwake) return TransformPose();
    FollowTransform();
    return pose;
}

void Actor::ResetPose() { pose = previous = restPose = _shown = TransformPose(); }

void Actor::Show(const Pose& shown) {
    const Pose now = TransformPose();
    if (now.position != shown.position) body.transform().SetPosition(shown.position);
    if (now.rotation != shown.rotation) body.transform().SetRotation(shown.rotation);
    // Read back, not copied from `shown`: if the transform rounds the value, the difference would
    // pass for a move by other code.
    _shown = TransformPose();
}

void Actor::StopDead() {
    velocity = angularVelocity = {};
    requests = {};
    isDriven = isFast = false;
}

} // namespace Engine
