/*
 * Drives a creature that alternates between resting and walking to random points, on a timer that
 * is drawn anew for each phase. `OnUpdate` runs the timer down and flips the phase, and
 * `StartAction` sets up speed, destination, duration and animation for it. Being picked up ends
 * the cycle by switching off both the agent and this behaviour.
 */
#include "game/characters/animal.h"

#include "engine/animation/animator.h"
#include "engine/content/type_info.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/pick_up_controller.h"
#include "game/resources/item_parts.h"
#include "utils/random.h"

namespace VavuroVero {

using namespace Engine;

void Animal::Describe(Fields<Animal>& fields) {
    fields.Add("_minIdleDuration", &Animal::_minIdleDuration);
    fields.Add("_maxIdleDuration", &Animal::_maxIdleDuration);
    fields.Add("_minSpeed", &Animal::_minSpeed);
    fields.Add("_maxSpeed", &Animal::_maxSpeed);
    fields.Add("_minMoveDuration", &Animal::_minMoveDuration);
    fields.Add("_maxMoveDuration", &Animal::_maxMoveDuration);
    fields.Add("_idleStateName", &Animal::_idleStateName);
    fields.Add("_moveStateNames", &Animal::_moveStateNames);
    fields.Add("_stackedStateNames", &Animal::_stackedStateNames);
}

void Animal::OnCreate() {
    _agent = gameObject().FindOrAdd<NavAgent>();
    if (const auto pickable = Find<PickableObject>()) pickable->onPickUpEvent.Add(this, &Animal::OnPickUp);
    _animator = FindInChildren<Animator>();
}

void Animal::OnEnable() {
    // A random first phase keeps animals that are enabled together from all moving in step.
    _isIdling = Random::Range(0, 2) == 0;
    StartAction();
}

void Animal::OnUpdate() {
    _remainForNext -= Time::deltaTime();
    // Time overshot is dropped, not carried over, since `StartAction` sets a fresh duration.
    if (_remainForNext > 0) return;
    _isIdling = !_isIdling;
    StartAction();
}

void Animal::StartAction() {
    if (_isIdling) {
        _agent->speed = 0;
        _remainForNext = Random::Range(_minIdleDuration, _maxIdleDuration);
        PlayOneOf(_idleStateName);
        return;
    }
    _agent->speed = Random::Range(_minSpeed, _maxSpeed);
    const float x = Random::Range(-10.0f, 10.0f);
    const float z = Random::Range(-10.0f, 10.0f);
    // The timer usually ends a walk before arrival: with the default values an animal covers at
    // most about 2 * 3 = 6 units, while the target may lie 10 away on each axis.
    _agent->SetDestination(transform().position() + Vector3(x, 0, z));
    _remainForNext = Random::Range(_minMoveDuration, _maxMoveDuration);
    PlayOneOf(_moveStateNames);
}

void Animal::OnPickUp() {
    _isIdling = false;
    _agent->SetStopped(true);
    _agent->SetEnabled(false);
    // Ends the updates, so that no later phase change replaces the stacked animation.
    SetEnabled(false);
    PlayOneOf(_stackedStateNames);
}

void Animal::PlayOneOf(const std::vector<std::string>& stateNames) {
    if (_animator && !stateNames.empty()) _animator->Play(Utils::GetRandom(stateNames));
}

} // namespace VavuroVero
