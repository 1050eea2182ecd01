#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace Engine {
class Transform;
}

/// Wire shapes in the engine's debug lines. Gizmos last one frame and take the current gizmo colour and matrix.
namespace Utils {

/// The twelve edges of a box given in the transform's local space.
void DrawWireCube(const Engine::Bounds& bounds, const Engine::Transform& transform);
void DrawGizmosWireCubeWithRotate(const Engine::Vector3& center, const Engine::Quaternion& rotation,
                                  const Engine::Vector3& size);

/// A closed loop.
void DrawWireFrame(std::span<const Engine::Vector3> points);
/// An open polyline.
void DrawLineGizmos(std::span<const Engine::Vector3> points);
void DrawLineGizmos(std::span<const Engine::Vector2> points);

/// Two of the box's diagonals.
void DrawGizmosCross(const Engine::Bounds& bounds);
/// Three lines through the point, reaching `extents` each way.
void DrawGizmosPoint(const Engine::Vector3& point, float extents);

/// These lines stay for `duration` seconds.
namespace CustomDebug {

/// A closed loop.
void DrawLines(const Engine::Color& color, float duration, std::span<const Engine::Vector3> points);
void DrawCross(const Engine::Vector3& center, const Engine::Vector3& size, const Engine::Color& color, float duration);
/// `size` is the length of an edge.
void DrawOctahedron(const Engine::Vector3& position, float size, const Engine::Color& color, float duration);

} // namespace CustomDebug
} // namespace Utils
