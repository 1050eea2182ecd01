/*
 * Drives a body by rewriting its velocity on each fixed step, according to the current state and a
 * fading extra force.
 */
#include "behaviours/physics/velocity_mover.h"

#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void VelocityMover::Describe(Fields<VelocityMover>& fields) {
    fields.Add("_maxSpeed", &VelocityMover::_maxSpeed);
    fields.Add("_accelerationPerSeconds", &VelocityMover::_accelerationPerSeconds);
}

void VelocityMover::SetDirection(const Vector3& direction) {
    _direction = direction;
    _state = State::Move;
}

void VelocityMover::AddForce(const Vector3& force, float duration) {
    // Replaces any force still running; the two do not add up.
    _force = force;
    _forceAddTime = static_cast<float>(Time::time());
    _forceAddDuration = duration;
}

Ref<Body> VelocityMover::body() {
    // The search happens once, even if it finds nothing, so a body added after that is not picked
    // up.
    if (!std::exchange(_isBodySought, true)) _rigidbodyInternal = Find<Body>();
    return _rigidbodyInternal;
}

void VelocityMover::OnFixedUpdate() {
    const Ref<Body> own = body();
    if (!own) return;
    if (_state == State::Stop) {
        // Returning here also keeps an added force from moving a stopped body.
        own->SetVelocity({});
        return;
    }
    const float step = Time::deltaTime();
    const auto now = static_cast<float>(Time::time());
    Vector3 velocity = own->velocity();
    if (_state == State::Break) velocity -= Math::Normalized(velocity) * _accelerationPerSeconds * step;
    if (_state == State::Move) velocity += Math::Normalized(_direction) * _accelerationPerSeconds * step;
    if (glm::length(velocity) > _maxSpeed) velocity = Math::Normalized(velocity) * _maxSpeed;
    // Applied after the speed cap, so a push can exceed it. Half a second into a duration of 2,
    // three quarters of the force remains. A zero duration never gets in, which avoids the
    // division by zero.
    if (now < _forceAddTime + _forceAddDuration) {
        const float faded = Math::Clamp01((now - _forceAddTime) / _forceAddDuration);
        velocity += (1 - faded) * _force * step;
    }
    own->SetVelocity(velocity);
}

} // namespace Quillmoor
