/*
 * Moves a physics body by a velocity that input sets. Move and Stop only store _manualVerocity and
 * choose the animation; OnFixedUpdate then carries the body along in each physics step. The
 * velocity lasts until the next call, so the body keeps going until Stop.
 */
#include "game/characters/manual_move_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"

namespace VavuroVero {

using namespace Engine;

void ManualMoveController::Describe(Fields<ManualMoveController>& fields) {
    fields.Add("_isFacingForward", &ManualMoveController::_isFacingForward);
    fields.Add("_inputFactor", &ManualMoveController::_inputFactor);
    fields.Add("_maxSpeed", &ManualMoveController::_maxSpeed);
}

void ManualMoveController::OnCreate() { _rigidbodyInternal = Find<Body>(); }

void ManualMoveController::Move(const Vector3& direction) {
    const float oldSpeed = glm::length(_manualVerocity);
    _manualVerocity = direction * _inputFactor;
    const float speed = glm::length(_manualVerocity);
    // Plays the walk only when speeding up from near rest, so a steady drag does not start it
    // again on each call.
    if (oldSpeed < _stoppingSpeed && speed > oldSpeed) PlayState(GetMoveStateName());
    // With the default values, a drag of length 5 gives 15 and is cut to 10 in the same direction.
    if (speed > _maxSpeed) _manualVerocity = Math::Normalized(_manualVerocity) * _maxSpeed;
}

void ManualMoveController::Stop() {
    _manualVerocity = {};
    PlayState(GetIdleStateName());
}

void ManualMoveController::OnFixedUpdate() {
    Body& body = *_rigidbodyInternal;
    // Clears what collisions left in the body, so that only MovePosition carries it.
    body.SetVelocity({});
    body.MovePosition(body.position() + _manualVerocity * Time::deltaTime());
    // A velocity of almost zero has no direction to look in, so the body keeps its rotation.
    if (_isFacingForward && Math::SqrLength(_manualVerocity) >= 1e-10f) {
        body.MoveRotation(Math::Slerp(body.rotation(), Math::LookRotation(_manualVerocity), Time::deltaTime() * 10));
    }
}

} // namespace VavuroVero
