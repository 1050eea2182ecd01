/*
 * Builds and merges triangle meshes while keeping their winding in step with their normals. Each
 * method that changes the data marks the device's copy stale; code that edits the vectors directly
 * has to do that itself.
 */
#include "engine/graphics/geometry.h"

namespace Engine {

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &first = vertices[a], &second = vertices[b], &third = vertices[c];
    const Vector3 area = glm::cross(second.position - first.position, third.position - first.position);
    if (Math::SqrLength(area) < 1e-15f) return;
    // The three vertices must already have their normals, since the sum of those decides which
    // side is the front.
    if (glm::dot(area, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
    deviceCopy.isStale = true;
}

void Geometry::Append(const Geometry& other, const Matrix4& matrix) {
    const Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]), origin(matrix[3]);
    const bool mirrors = Mirrors(matrix);
    // Cross products of the columns give the inverse transpose times the determinant, which keeps
    // normals upright under uneven stretching without dividing. A mirror's determinant is
    // negative, hence the sign.
    const glm::mat3 turn = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);

    const auto first = uint32_t(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = origin + x * vertex.position.x + y * vertex.position.y + z * vertex.position.z;
        const Vector3 normal = turn * vertex.normal;
        // A normal that the matrix flattens to zero keeps its old direction.
        if (const float length = glm::length(normal); length > 0) vertex.normal = normal / length;
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // Mirroring reverses the winding, so 0, 1, 2 is stored as 0, 2, 1.
        indices.push_back(first + other.indices[i + (mirrors ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrors ? 1 : 2)]);
    }
    deviceCopy.isStale = true;
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    deviceCopy.isStale = true;
}

Bounds Geometry::bounds() const {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

bool Mirrors(const Matrix4& matrix) {
    return glm::dot(Vector3(matrix[0]), glm::cross(Vector3(matrix[1]), Vector3(matrix[2]))) < 0;
}

} // namespace Engine
