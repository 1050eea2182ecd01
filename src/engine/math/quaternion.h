#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/vector.h"

namespace Engine {

/// Starts as the identity. `a * b` applies b first; `q * v` turns a vector.
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Math {

/// Degrees, applied about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
/// The inverse of Euler, each angle in 0..360.
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Turns +z onto `forward` with +y as near to `up` as it can be. A zero `forward` gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);
/// The shortest turn from one direction onto another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
inline Quaternion Inverse(const Quaternion& rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
inline Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
/// Normalised straight-line blend along the shorter way.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
/// Degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// Scales, then rotates, then translates.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

} // namespace Math
} // namespace Engine
