/*
 * Builds, blends and takes apart rotations, with degrees at the interface and radians inside.
 * Directions go through Normalized, so one too short to use leads to a fallback instead of a
 * division by zero.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine::Math {

Quaternion Euler(const Vector3& degrees) {
    const Vector3 half = degrees * (DegToRad / 2);
    const Quaternion x(std::cos(half.x), std::sin(half.x), 0, 0);
    const Quaternion y(std::cos(half.y), 0, std::sin(half.y), 0);
    const Quaternion z(std::cos(half.z), 0, 0, std::sin(half.z));
    return y * x * z;
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can carry the sine slightly past 1, where asin would give NaN.
    const double sinX = Clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about one axis; y takes all of it.
    const bool isVertical = std::abs(sinX) > 1 - 1e-10;
    const glm::dvec3 radians(std::asin(sinX), isVertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                             isVertical ? 0 : std::atan2(m[0][1], m[1][1]));
    Vector3 degrees(radians * (180 / std::numbers::pi));
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as a full turn.
        if (degrees[axis] < 0) degrees[axis] = degrees[axis] > -1e-4f ? 0 : degrees[axis] + 360;
    }
    return degrees;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * DegToRad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    const Vector3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so it fixes no roll; the shortest turn supplies one.
    if (x == Vector3()) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    return a == Vector3() || b == Vector3() ? Quaternion() : Quaternion(a, b);
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    const float blend = Clamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot product means the two
    // lie on opposite sides, and flipping one weight blends along the shorter way.
    return glm::normalize(from * (1 - blend) + to * (glm::dot(from, to) < 0 ? -blend : blend));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // The absolute value treats a quaternion and its negative alike, which keeps the result within
    // 0..180. atan2 needs only the ratio of its arguments and stays accurate for tiny angles.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees between them and a limit of 30, t is 1/3. The test for zero matters when the
    // limit is negative, as the division would otherwise be by zero.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Engine::Math
