/*
 * Does stateless arithmetic on positions, directions and rotations, with angles in degrees. The
 * ground versions drop y and then work as in the plane.
 */
#include "utils/vectors.h"

#include "utils/indices.h"

namespace Utils {
using namespace Engine;

Vector3Int ToRound(const Vector3& p, const Vector3& unitPerGrid) {
    const Vector3 units = p / unitPerGrid;
    return {Math::ToInt(std::round(units.x)), Math::ToInt(std::round(units.y)), Math::ToInt(std::round(units.z))};
}

float GetAngle(const Vector2& start, const Vector2& target) {
    // With x as the first argument, zero lies along +y. A target at (-1, 0) from the start gives
    // -90, which becomes 270.
    const float signedAngle = std::atan2(target.x - start.x, target.y - start.y) * Math::RadToDeg;
    const float angle = signedAngle < 0 ? signedAngle + 360 : signedAngle;
    // A tiny negative angle rounds up to a full turn.
    return angle >= 360 ? 0 : angle;
}

float GetAngleXZ(const Vector3& start, const Vector3& target) { return GetAngle(XZtoV2(start), XZtoV2(target)); }

bool IsInAngleXZ(const Vector3& from, const Vector3& to, const Vector3& forward, float angleThreshold) {
    // The threshold itself counts as inside. Only the way to the target is flattened, so a y part
    // in forward adds to the angle.
    return angleThreshold >= Math::Angle(forward, Math::Normalized(Math::Flattened(to - from)));
}

Quaternion LookAt(const Quaternion& currentRotation, const Vector3& from, const Vector3& to, float delta) {
    // Coinciding points give no direction to look in.
    if (glm::length(to - from) == 0) return {};
    return Math::Slerp(currentRotation, Math::LookRotation(to - from), delta);
}

Vector3 RotateAndNormalize(const Vector3& vector, const Vector3& eulerAngles) {
    return Math::Normalized(Math::Euler(eulerAngles) * vector);
}

Vector3 RotateVector(const Vector3& vector, float degrees, int index) {
    Vector3 eulerAngles = vector;
    eulerAngles[CheckAxis(index)] = degrees;
    return Math::Euler(eulerAngles) * vector;
}

Vector3 Direction(const Vector3& forward, const Vector3& direction) {
    // Forward (0, 0, 1) and direction (1, 0, 0) give (0, 1, 0) first and then (0, 0, -1).
    return Math::Normalized(glm::cross(Math::Normalized(glm::cross(forward, direction)), direction));
}

bool IsCloser(const Vector3& from, const Vector3& close, const Vector3& far) {
    return glm::distance(from, close) < glm::distance(from, far);
}

} // namespace Utils
