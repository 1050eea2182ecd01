/*
 * Derives a view's six planes from its matrix and tests boxes against them.
 */
#include "engine/graphics/frustum.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace Engine {

Frustum Frustum::Of(const Matrix4& viewProjection) {
    // glm indexes by column, so the transpose makes `rows[i]` a row.
    const Matrix4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        const Vector4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = glm::length(Vector3(plane));
        frustum.planes[i] = {Vector3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vector3 extents = bounds.extents();
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // The second term is the box's reach along the normal. A box outside near a corner of the
        // view may still pass.
        return plane.SignedDistance(bounds.center) + glm::dot(glm::abs(plane.normal), extents) >= 0;
    });
}

} // namespace Engine
