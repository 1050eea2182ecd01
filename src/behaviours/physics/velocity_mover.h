#pragma once

#include "engine/physics/body.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Drives the velocity of the body on its object: speeds up along a direction, brakes, or holds it still, within a
/// maximum speed; a push that fades out may carry it past that.
class VelocityMover final : public Engine::Behaviour {
public:
    enum class State { Stop, Move, Break };

    static void Describe(Engine::Fields<VelocityMover>& fields);

    /// Starts speeding up along the direction.
    void SetDirection(const Engine::Vector3& direction);
    /// Slows down by the acceleration. Braking does not settle at rest: near it, each step turns the velocity round.
    void Breke() { _state = State::Break; }
    /// Holds the body still at every step.
    void Stop() { _state = State::Stop; }
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }
    void SetAcceleration(float accelerationPerSeconds) { _accelerationPerSeconds = accelerationPerSeconds; }
    /// A change of velocity per second that falls evenly to nothing over the duration. It replaces any other push.
    void AddForce(const Engine::Vector3& force, float duration);

    State state() const { return _state; }

private:
    void OnFixedUpdate() override;
    Engine::Ref<Engine::Body> body();

    /// Units per second.
    float _maxSpeed = 10;
    /// Units per second, each second.
    float _accelerationPerSeconds = 10;
    Engine::Ref<Engine::Body> _rigidbodyInternal;
    bool _isBodySought = false;
    Engine::Vector3 _direction;
    Engine::Vector3 _force;
    /// Game time.
    float _forceAddTime = 0;
    float _forceAddDuration = 0;
    State _state = State::Stop;
};

} // namespace Quillmoor
