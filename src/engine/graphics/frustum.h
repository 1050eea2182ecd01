#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/ray.h"

namespace Engine {

/// The space that a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near and far, all facing inwards.
    std::array<Plane, 6> planes;

    static Frustum Of(const Matrix4& viewProjection);

    /// False when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& bounds) const;
};

} // namespace Engine
