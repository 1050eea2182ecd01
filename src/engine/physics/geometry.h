#pragma once

#include <span>

#include "engine/math/quaternion.h"

namespace Engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool isFinite() const { return Math::IsFinite(position) && std::isfinite(glm::length(rotation)); }

    friend bool operator==(const Pose&, const Pose&) = default;
};

/// A convex volume in world space, scale applied.
struct CollisionGeometry {
    enum class Kind { Box, Sphere, Capsule, Hull };

    Kind kind = Kind::Box;
    Pose pose;
    /// Half the size along each axis; a capsule lies along y. For a hull, the scale of its points.
    Vector3 extents;
    std::span<const Vector3> points;
    /// Changes whenever the points do.
    int revision = 0;
};

} // namespace Engine
