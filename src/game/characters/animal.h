/*
 * Declares a wandering animal whose phase lengths, speeds and animation names can be set as
 * fields, with defaults given here.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace Engine {
class Animator;
class NavAgent;
} // namespace Engine

namespace VavuroVero {

/// A creature that rests and wanders in turn until somebody picks it up.
class Animal final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Animal>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void StartAction();
    void OnPickUp();
    void PlayOneOf(const std::vector<std::string>& stateNames);

    float _minIdleDuration = 1;
    float _maxIdleDuration = 3;
    float _minSpeed = 1;
    float _maxSpeed = 2;
    float _minMoveDuration = 1;
    float _maxMoveDuration = 3;
    // Each list holds alternatives, one of which is picked at random per phase; an empty list
    // leaves the current animation running.
    std::vector<std::string> _idleStateName{"Idle"};
    std::vector<std::string> _moveStateNames{"Move"};
    std::vector<std::string> _stackedStateNames{"Stacked"};

    Engine::Ref<Engine::NavAgent> _agent;
    Engine::Ref<Engine::Animator> _animator;
    bool _isIdling = false;
    // Seconds left in the current phase; `StartAction` refills it.
    float _remainForNext = 0;
};

} // namespace VavuroVero
