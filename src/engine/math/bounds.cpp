/*
 * Tests, joins and transforms boxes axis by axis; boxes that merely touch also intersect.
 */
#include "engine/math/bounds.h"

#include <glm/vector_relational.hpp>

namespace Engine {

bool Bounds::Contains(const Vector3& point) const {
    return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

void Bounds::Include(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{Vector3(matrix * Vector4(center, 1)), {}};
    // Each scaled column is an edge of the transformed box, and their absolute values add up to
    // its extent: a unit square turned by 45° becomes 0.707 + 0.707 = 1.414 wide.
    for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return result;
}

} // namespace Engine
