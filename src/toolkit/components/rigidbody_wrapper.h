#pragma once

#include "engine/physics/body.h"
#include "engine/physics2d/body_2d.h"
#include "toolkit/components/component_wrapper.h"

namespace Quillmoor {

/// A 3D or a 2D body. A 2D body takes x and y of a vector, and the part about z of a rotation or a torque.
class RigidbodyWrapper final : public ComponentWrapper<Engine::Body, Engine::Body2D> {
public:
    using ComponentWrapper::ComponentWrapper;

    bool Is3D() const { return IsA(); }
    bool Is2D() const { return IsB(); }
    /// Empty until the wrapper has been used.
    Engine::Ref<Engine::Body> d3() const { return _a.As<Engine::Body>(); }
    Engine::Ref<Engine::Body2D> d2() const { return _b.As<Engine::Body2D>(); }

    Engine::Vector3 velocity() const;
    void SetVelocity(const Engine::Vector3& velocity) const;
    Engine::Vector3 position() const;
    void SetPosition(const Engine::Vector3& position) const;
    Engine::Quaternion rotation() const;
    void SetRotation(const Engine::Quaternion& rotation) const;
    bool isKinematic() const;
    void SetKinematic(bool isKinematic) const;
    /// A 2D body has none: it reads as 0 and ignores writes.
    float maxAngularVelocity() const;
    void SetMaxAngularVelocity(float limit) const;

    /// To a 2D body every mode but Impulse is a plain force.
    void AddForce(const Engine::Vector3& force, Engine::ForceMode forceMode = Engine::ForceMode::Force) const;
    void AddTorque(const Engine::Vector3& torque, Engine::ForceMode forceMode = Engine::ForceMode::Force) const;
    void Sleep() const;
    void MovePosition(const Engine::Vector3& position) const;
    void MoveRotation(const Engine::Quaternion& rotation) const;
};

} // namespace Quillmoor
