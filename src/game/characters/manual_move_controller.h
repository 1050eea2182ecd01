#pragma once

#include "game/characters/move_controller.h"

namespace Engine {
class Body;
} // namespace Engine

namespace VavuroVero {

/// The player's mover: a drag sets the velocity of its body.
class ManualMoveController final : public MoveController {
public:
    static void Describe(Engine::Fields<ManualMoveController>& fields);

    /// `direction` is the drag on the ground, in world units.
    void Move(const Engine::Vector3& direction);
    void Stop();
    bool IsMoving() const override {
        return Engine::Math::SqrLength(_manualVerocity) > _stoppingSpeed * _stoppingSpeed;
    }
    float speed() const { return _maxSpeed; }
    void SetSpeed(float speed) override { _maxSpeed = speed; }

private:
    static constexpr float _stoppingSpeed = 0.1f;

    void OnCreate() override;
    void OnFixedUpdate() override;

    bool _isFacingForward = true;
    float _inputFactor = 3;
    float _maxSpeed = 10;
    Engine::Ref<Engine::Body> _rigidbodyInternal;
    Engine::Vector3 _manualVerocity;
};

} // namespace VavuroVero
