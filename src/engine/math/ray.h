#pragma once

#include "engine/math/vector.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::Forward;

    /// In units of the direction's length.
    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points where `dot(normal, point) + distance` is zero.
struct Plane {
    Vector3 normal = Axis::Up;
    float distance = 0;

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vector3& point) const { return glm::dot(normal, point) + distance; }
};

} // namespace Engine
