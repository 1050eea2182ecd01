#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"

namespace Utils {

/// Bits 0, 1 and 2 of `index` choose the low side on x, y and z: 0 is the max corner and 7 the min corner.
Engine::Vector3 GetCorner(const Engine::Bounds& bounds, int index);

/// The axis-aligned box around `bounds` turned about its centre.
Engine::Bounds Rotate(const Engine::Bounds& bounds, const Engine::Quaternion& rotation);

/// The least box around the items. No items give a box of negative infinite size, which contains nothing.
Engine::Bounds GetBounds(std::span<const Engine::Vector3> points);
Engine::Bounds GetBounds(std::span<const Engine::Rect> rects);
Engine::Bounds GetBounds(std::span<const Engine::Bounds> boxes);
Engine::Bounds GetBounds(const Engine::Rect& rect);

/// Moves the box on x and y until it lies inside the target. A box too large keeps to the target's low side.
Engine::Bounds EnsureInsideBounds(const Engine::Bounds& bounds, const Engine::Bounds& targetBounds);

Engine::Rect Encapsulate(const Engine::Rect& original, const Engine::Rect& other);
/// The zero rectangle for no rectangles.
Engine::Rect EncapsulateAll(std::span<const Engine::Rect> rects);

/// The largest uniform scale at which `subject` fits inside `container`.
float GetMaxSizeToFitInside(const Engine::Rect& subject, const Engine::Rect& container);
/// The subject's size at that scale.
Engine::Vector2 GetMaxSizeToFitInsideVector2(const Engine::Rect& subject, const Engine::Rect& container);

} // namespace Utils
