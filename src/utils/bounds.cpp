/*
 * Computes axis-aligned boxes around points, rectangles and other boxes, and fits one shape into
 * another. The box builders feed a shared accumulator of lowest and highest coordinates; flat
 * rectangles enter it at a z of 0.
 */
#include "utils/bounds.h"

#include <algorithm>

namespace Utils {
using namespace Engine;

namespace {

// Starts inside out, so the first point included sets both ends. The box means something only
// after at least one has been included.
struct Extremes {
    void Include(const Vector3& low, const Vector3& high) {
        min = glm::min(min, low);
        max = glm::max(max, high);
    }
    void Include(const Vector3& point) { Include(point, point); }
    Bounds box() const { return Bounds::FromMinMax(min, max); }

    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};
};

} // namespace

Vector3 GetCorner(const Bounds& bounds, int index) {
    // Bits 0, 1 and 2 pick the low side on x, y and z: index 0 is the highest corner, 7 the
    // lowest, and 5 is low on x and z.
    const Vector3 signs{index & 1 ? -1 : 1, index & 2 ? -1 : 1, index & 4 ? -1 : 1};
    return bounds.center + bounds.extents() * signs;
}

// Turns the corners about the box's own centre and boxes them again, so the result can grow: a 2
// by 2 face turned 45 degrees about z becomes about 2.83 by 2.83.
Bounds Rotate(const Bounds& bounds, const Quaternion& rotation) {
    Extremes extremes;
    for (int corner = 0; corner < 8; ++corner) {
        extremes.Include(bounds.center + rotation * (GetCorner(bounds, corner) - bounds.center));
    }
    return extremes.box();
}

Bounds GetBounds(std::span<const Vector3> points) {
    Extremes extremes;
    for (const Vector3& point : points) extremes.Include(point);
    return extremes.box();
}

Bounds GetBounds(std::span<const Rect> rects) {
    Extremes extremes;
    for (const Rect& rect : rects) {
        extremes.Include({rect.min(), 0});
        extremes.Include({rect.max(), 0});
    }
    return extremes.box();
}

Bounds GetBounds(std::span<const Bounds> boxes) {
    Extremes extremes;
    for (const Bounds& box : boxes) extremes.Include(box.min(), box.max());
    return extremes.box();
}

Bounds GetBounds(const Rect& rect) { return {{rect.center(), 0}, {rect.size, 0}}; }

Bounds EnsureInsideBounds(const Bounds& bounds, const Bounds& targetBounds) {
    // Limits for the centre, in order only while the box fits the target: with a half-width of 1
    // in a target from 0 to 10, a centre at 12 moves to 9. The z is left alone.
    const Vector3 low = targetBounds.min() + bounds.extents();
    const Vector3 high = targetBounds.max() - bounds.extents();
    Bounds moved = bounds;
    for (const int axis : {0, 1}) moved.center[axis] = Math::Clamp(bounds.center[axis], low[axis], high[axis]);
    return moved;
}

Rect Encapsulate(const Rect& original, const Rect& other) {
    return Rect::FromMinMax(glm::min(original.min(), other.min()), glm::max(original.max(), other.max()));
}

Rect EncapsulateAll(std::span<const Rect> rects) {
    if (rects.empty()) return {};
    // Starting from an empty rectangle would draw that one's position into the result.
    Rect all = rects.front();
    for (const Rect& rect : rects.subspan(1)) all = Encapsulate(all, rect);
    return all;
}

float GetMaxSizeToFitInside(const Rect& subject, const Rect& container) {
    // The subject's sides must not be 0. For 200 by 100 in 100 by 100 the scales are 0.5 and 1,
    // and the smaller one keeps both sides inside.
    const Vector2 scales = container.size / subject.size;
    return std::min(scales.x, scales.y);
}

Vector2 GetMaxSizeToFitInsideVector2(const Rect& subject, const Rect& container) {
    return subject.size * GetMaxSizeToFitInside(subject, container);
}

} // namespace Utils
