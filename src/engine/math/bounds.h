#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Engine {

/// An axis-aligned box that contains its faces.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {min + (max - min) * 0.5f, max - min}; }

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const { return glm::min(glm::max(point, min()), max()); }
    /// Grows to hold the point or the box.
    void Include(const Vector3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Include(const Bounds& other);
    /// The least axis-aligned box around this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// A box of cells: min <= coordinate < max.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    static BoundsInt FromMinMax(const Vector3Int& min, const Vector3Int& max) { return {min, max - min}; }

    Vector3Int min() const { return glm::min(position, position + size); }
    Vector3Int max() const { return glm::max(position, position + size); }

    friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

} // namespace Engine
