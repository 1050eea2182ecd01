#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A rectangle from its least corner. It contains its least edges and not its greatest.
template <class T>
struct BasicRect {
    using Point = glm::vec<2, T>;

    Point position;
    Point size;

    static BasicRect FromMinMax(const Point& min, const Point& max) { return {min, max - min}; }

    Point min() const { return position; }
    Point max() const { return position + size; }
    Vector2 center() const { return Vector2(position) + Vector2(size) * 0.5f; }

    bool Contains(const Point& point) const {
        return point.x >= position.x && point.x < max().x && point.y >= position.y && point.y < max().y;
    }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const BasicRect& other) const {
        return position.x < other.max().x && other.position.x < max().x && position.y < other.max().y &&
               other.position.y < max().y;
    }

    friend bool operator==(const BasicRect&, const BasicRect&) = default;
};

using Rect = BasicRect<float>;
using RectInt = BasicRect<int>;

} // namespace Engine
