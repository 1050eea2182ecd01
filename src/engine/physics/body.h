#pragma once

#include <memory>

#include "engine/physics/force_mode.h"
#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

struct Actor;

/// Hands its object, with the colliders on and below it, to the simulation. A kinematic body is moved by code alone
/// and passes through everything. Forces and moves take effect in the next physics step; values that are not finite
/// are refused with a warning.
class Body final : public Component {
public:
    /// World axes.
    struct Axes {
        static void Describe(Fields<Axes>& fields);

        bool x = false;
        bool y = false;
        bool z = false;
    };

    static void Describe(Fields<Body>& fields);

    Body();
    ~Body() override;

    float mass = 1;
    /// The shares of the two velocities that are lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians a second, like angularVelocity.
    float maxAngularVelocity = 7;
    bool useGravity = true;
    /// Between physics steps the transform glides from the last pose to the present one.
    bool isSmoothed = false;
    Axes freezePosition;
    Axes freezeRotation;

    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// The true pose, where the transform may show a smoothed one. Setting it is a jump.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

    /// A body that is not kinematic slides along what is in its way, and never passes through it.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    /// A sleeping body costs nothing, and stays where it is until something disturbs it.
    bool isSleeping() const;
    void Sleep();

    /// For the physics world.
    Actor& actor() const { return *_actor; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// Whether the value can be used.
    bool Check(const Vector3& value) const;
    bool Check(const Quaternion& value) const;
    /// Wakes the body for a push, or tells that the push would do nothing.
    bool TakesPush(const Vector3& push);
    void Wake();

    bool _isKinematic = false;
    std::unique_ptr<Actor> _actor;
};

} // namespace Engine
