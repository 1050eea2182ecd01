/*
 * Converts points between the world and a 0-to-1 viewport whose z is depth, and builds the
 * matching clip matrix.
 */
#include "engine/graphics/viewpoint.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

Vector3 Viewpoint::ToWorld(const Vector3& viewportPoint) const {
    const Vector2 offset = (Vector2(viewportPoint) * 2.0f - 1.0f) * HalfSizeAt(viewportPoint.z);
    return position + rotation * Vector3(offset, viewportPoint.z);
}

Vector3 Viewpoint::ToViewport(const Vector3& worldPoint) const {
    const Vector3 local = Math::Inverse(rotation) * (worldPoint - position);
    return Math::DivideOrZero(local, {HalfSizeAt(local.z) * 2.0f, 1}) + Vector3(0.5f, 0.5f, 0);
}

Matrix4 Viewpoint::viewProjection() const {
    const Quaternion back = Math::Inverse(rotation);
    // Both projections take their extents at the near plane, so a perspective half size of 0.5 per
    // unit with `nearClip` 0.3 gives 0.15.
    const Vector2 half = HalfSizeAt(nearClip);
    const auto project = isOrthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
           Math::Compose(back * -position, back, Vector3(1));
}

} // namespace Engine
