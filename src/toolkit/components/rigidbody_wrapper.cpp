/*
 * Lets callers drive a 3D or a 2D body with 3D vectors and quaternions. Operations that both
 * bodies spell alike share one generic lambda; the others pass one lambda per kind, and the 2D one
 * converts to and from the plane. With no body, an error is logged, writes do nothing and reads
 * return a zero value.
 */
#include "toolkit/components/rigidbody_wrapper.h"

namespace Quillmoor {
using namespace Engine;

namespace {

ForceMode2D To2D(ForceMode mode) { return mode == ForceMode::Impulse ? ForceMode2D::Impulse : ForceMode2D::Force; }

} // namespace

Vector3 RigidbodyWrapper::velocity() const {
    // The 2D velocity has no z, so 0 is filled in to give both kinds the same result type.
    return Get([](Body& body) { return body.velocity(); }, [](Body2D& body) { return Vector3(body.velocity(), 0); });
}

void RigidbodyWrapper::SetVelocity(const Vector3& velocity) const {
    Execute([&](auto& body) { body.SetVelocity(velocity); });
}

Vector3 RigidbodyWrapper::position() const {
    return Get([](Body& body) { return body.position(); }, [](Body2D& body) { return Vector3(body.position(), 0); });
}

void RigidbodyWrapper::SetPosition(const Vector3& position) const {
    Execute([&](auto& body) { body.SetPosition(position); });
}

Quaternion RigidbodyWrapper::rotation() const {
    // The last argument is the result without a body, an all-zero quaternion.
    return Get([](Body& body) { return body.rotation(); },
               [](Body2D& body) {
                   // A 2D rotation is a single angle and becomes the turn about z: 90 gives the
                   // Euler angles {0, 0, 90}.
                   return Math::Euler({0, 0, body.rotation()});
               },
               Quaternion(0, 0, 0, 0));
}

void RigidbodyWrapper::SetRotation(const Quaternion& rotation) const {
    // The 2D body takes only the z angle, so tilt about x or y is lost and reading the rotation
    // back need not give the same quaternion.
    Execute([&](Body& body) { body.SetRotation(rotation); },
            [&](Body2D& body) { body.SetRotation(Math::ToEuler(rotation).z); });
}

bool RigidbodyWrapper::isKinematic() const {
    return Get([](auto& body) { return body.isKinematic(); });
}

void RigidbodyWrapper::SetKinematic(bool isKinematic) const {
    Execute([&](auto& body) { body.SetKinematic(isKinematic); });
}

float RigidbodyWrapper::maxAngularVelocity() const {
    return Get([](Body& body) { return body.maxAngularVelocity; }, [](Body2D&) { return 0.0f; });
}

void RigidbodyWrapper::SetMaxAngularVelocity(float limit) const {
    // The empty function makes a 2D body count as handled; the missing-instance error is for
    // wrappers with neither kind.
    Execute([&](Body& body) { body.maxAngularVelocity = limit; }, [](Body2D&) {});
}

void RigidbodyWrapper::AddForce(const Vector3& force, ForceMode forceMode) const {
    Execute([&](Body& body) { body.AddForce(force, forceMode); },
            [&](Body2D& body) { body.AddForce(force, To2D(forceMode)); });
}

void RigidbodyWrapper::AddTorque(const Vector3& torque, ForceMode forceMode) const {
    // In the plane only the turn about z remains: a torque of {1, 2, 5} reaches the 2D body as 5.
    Execute([&](Body& body) { body.AddTorque(torque, forceMode); },
            [&](Body2D& body) { body.AddTorque(torque.z, To2D(forceMode)); });
}

void RigidbodyWrapper::Sleep() const {
    Execute([](auto& body) { body.Sleep(); });
}

void RigidbodyWrapper::MovePosition(const Vector3& position) const {
    Execute([&](auto& body) { body.MovePosition(position); });
}

void RigidbodyWrapper::MoveRotation(const Quaternion& rotation) const {
    Execute([&](Body& body) { body.MoveRotation(rotation); },
            [&](Body2D& body) { body.MoveRotation(Math::ToEuler(rotation).z); });
}

} // namespace Quillmoor
