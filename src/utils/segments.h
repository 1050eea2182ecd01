#pragma once

#include <optional>

#include "engine/math/ray.h"

namespace Utils {

/// Where p1–p2 meets p3–p4. Ends count; parallel segments never meet, even when they overlap.
std::optional<Engine::Vector2> LineSegmentsIntersection(const Engine::Vector2& p1, const Engine::Vector2& p2,
                                                        const Engine::Vector2& p3, const Engine::Vector2& p4);
/// The same seen from above; the result holds x and z.
std::optional<Engine::Vector2> LineSegmentsIntersectionXZ(const Engine::Vector3& p1, const Engine::Vector3& p2,
                                                          const Engine::Vector3& p3, const Engine::Vector3& p4);

/// The point nearest to `p` on the infinite line through `a` and `b`.
Engine::Vector3 PerpendicularFootPoint(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& p);
Engine::Vector3 NearestPointOnLineSegment(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& p);

/// Where the ray's line, behind its origin too, crosses the plane on which coordinate `vector3Index` is `targetPoint`.
/// Nothing when the ray starts on the plane or runs parallel to it.
std::optional<Engine::Vector3> TryGetPositionOnRay(const Engine::Ray& ray, int vector3Index, float targetPoint);

} // namespace Utils
