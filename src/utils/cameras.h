#pragma once

#include <array>

#include "engine/math/bounds.h"

namespace Engine {
class Camera;
}

namespace Utils {

/// The corners of the view `distance` in front of the camera: bottom left, bottom right, top left, top right.
std::array<Engine::Vector3, 4> GetFrustumCorners(const Engine::Camera& camera, float distance);

/// Moves the camera along its line to the box's centre until the box's largest size takes `targetRatio` of the view's
/// height, or of its width.
void AdjustDistanceToMatchRatio(Engine::Camera& camera, const Engine::Bounds& bounds, float targetRatio,
                                bool useVertical);

} // namespace Utils
