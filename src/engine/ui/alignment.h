#pragma once

#include "engine/math/rect.h"

namespace Engine {

class Reader;
template <class T>
struct Codec;

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom left to (1, 1).
inline Vector2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

/// Distances inward from the sides of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vector2 total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.position + Vector2(left, bottom), rect.size - total()}; }
};

/// One number, [horizontal, vertical] or [left, bottom, right, top].
template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Reader& reader);
};

} // namespace Engine
