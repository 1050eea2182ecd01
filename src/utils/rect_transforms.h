#pragma once

#include "engine/math/bounds.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
class Graphic;
}

namespace Utils {

Engine::Rect GetWorldRect(const Engine::RectTransform& rectTransform);
/// Rectangles that only touch do not overlap.
bool Overlaps(const Engine::RectTransform& self, const Engine::RectTransform& other);

/// Sets the width to that share of the parent's, less a margin on each side. Throws without a parent rectangle.
void SimpleHorizontalGauge(Engine::RectTransform& self, float normalizedX);

/// Puts an element of an overlay canvas over a world point, as the camera or else the main one sees it.
/// Throws unless its parent has a rectangle.
void AttachOnCanvas(Engine::Transform& transform, const Engine::Vector3& worldPosition,
                    Engine::Ref<Engine::Camera> camera = nullptr);

/// The world box from a local point across `size` times the rectangle's world scale, in local units.
Engine::Bounds ConvertRectTransformToLocalSpaceBounds(const Engine::RectTransform& rectTransform,
                                                      const Engine::Vector2& localPosition,
                                                      const Engine::Vector2& size);

/// A world box whose offset from the rectangle's centre and whose size are given in units of its size delta; on an
/// axis where that is zero, in the rectangle's own units.
Engine::Bounds CreateWorldBounds(const Engine::RectTransform& rectTransform,
                                 const Engine::Vector3& offsetPositionFromAnchor, const Engine::Vector3& size);

/// The point `distance` in front of the camera that it sees in the same place as the rectangle.
Engine::Vector3 TryRectTransformToWorldPosition(const Engine::Camera& camera,
                                                const Engine::RectTransform& rectTransform, float distance);

/// The point on the camera's near plane that lies behind the graphic; zero when either is missing.
Engine::Vector3 ConvertToCameraWorldPoint(Engine::Ref<Engine::Graphic> graphic, Engine::Ref<Engine::Camera> camera);
Engine::Vector3 ConvertToWorldPoint(Engine::Ref<Engine::Camera> camera, Engine::Ref<Engine::Graphic> graphic);

} // namespace Utils
