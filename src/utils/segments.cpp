/*
 * Finds crossings and nearest points for segments, lines and rays. The 2D test solves for how far
 * along each segment the crossing lies, and its XZ form only flattens the points first. The 3D
 * functions project onto a direction or scale it until it meets a plane.
 */
#include "utils/segments.h"

#include "utils/indices.h"
#include "utils/vectors.h"

namespace Utils {
using namespace Engine;

namespace {

float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

} // namespace

std::optional<Vector2> LineSegmentsIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                                const Vector2& p4) {
    const Vector2 first = p2 - p1;
    const Vector2 second = p4 - p3;
    const float denominator = Cross(first, second);
    // The cross product is zero for parallel segments and also when either segment has no length.
    if (denominator == 0) return std::nullopt;
    // Both values are fractions of their segment, so 0 to 1 means on it. For (0, 0)–(4, 4) and (0,
    // 4)–(4, 0) the denominator is -32 and both numerators are -16, so each fraction is 0.5 and
    // the result is (2, 2).
    const float alongFirst = Cross(p3 - p1, second) / denominator;
    const float alongSecond = Cross(p3 - p1, first) / denominator;
    if (alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1) return p1 + first * alongFirst;
    return std::nullopt;
}

std::optional<Vector2> LineSegmentsIntersectionXZ(const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                                  const Vector3& p4) {
    return LineSegmentsIntersection(XZtoV2(p1), XZtoV2(p2), XZtoV2(p3), XZtoV2(p4));
}

Vector3 PerpendicularFootPoint(const Vector3& a, const Vector3& b, const Vector3& p) {
    const float sqrLength = Math::SqrLength(b - a);
    // Coinciding points define no line, and the division below would be by zero.
    if (sqrLength == 0) return a;
    return a + (b - a) * glm::dot(p - a, b - a) / sqrLength;
}

Vector3 NearestPointOnLineSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 direction = Math::Normalized(b - a);
    // With a unit direction the dot product is a distance from `a`, so clamping it to the length
    // keeps the result between the ends.
    return a + direction * Math::Clamp(glm::dot(p - a, direction), 0.0f, glm::distance(a, b));
}

std::optional<Vector3> TryGetPositionOnRay(const Ray& ray, int vector3Index, float targetPoint) {
    const int axis = CheckAxis(vector3Index);
    const Vector3 direction = Math::Normalized(ray.direction);
    const float gap = targetPoint - ray.origin[axis];
    if (Math::Approximately(gap, 0) || Math::Approximately(direction[axis], 0)) return std::nullopt;
    // From (0, 10, 0) along (1, -1, 0) to y = 0, the gap is -10 and the unit direction's y about
    // -0.707, so the step is about 14.14 and lands at (10, 0, 0).
    Vector3 position = ray.origin + direction * (gap / direction[axis]);
    // Removes the rounding error, so the coordinate equals the target exactly.
    position[axis] = targetPoint;
    return position;
}

} // namespace Utils
