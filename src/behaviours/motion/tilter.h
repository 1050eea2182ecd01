#pragma once

#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Holds its object at a fixed tilt, in the late phase.
class Tilter final : public Engine::Behaviour {
public:
    /// Local: the tilt about the world's axes comes on top of the parent's rotation. World: the tilt is the rotation.
    enum class RotateType { Local, World };

    static void Describe(Engine::Fields<Tilter>& fields);

    static void Tilt(Engine::Transform& transform, RotateType rotateType, const Engine::Vector3& tiltRotate);

    /// Euler degrees.
    Engine::Vector3 tiltRotate{30, 0, 0};
    RotateType rotateType = RotateType::Local;

private:
    void OnLateUpdate() override { Tilt(transform(), rotateType, tiltRotate); }
};

} // namespace Quillmoor
