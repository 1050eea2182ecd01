#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/color32.h"
#include "engine/graphics/device_copy.h"
#include "engine/math/bounds.h"

namespace Engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color = Colors::White;
    /// The strength of highlights, 0..255.
    uint8_t gloss = 0;
    /// How far the surface lights itself, 0..255.
    uint8_t glow = 0;
};

/// Triangles, clockwise as seen from the front.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    mutable DeviceCopy deviceCopy;

    /// Winds the triangle to face the way its normals do. One without an area is dropped.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// The matrix may mirror or stretch.
    void Append(const Geometry& other, const Matrix4& matrix);
    void Clear();

    Bounds bounds() const;
};

/// Whether the matrix turns clockwise triangles into anticlockwise ones.
bool Mirrors(const Matrix4& matrix);

} // namespace Engine
