#pragma once

#include "engine/math/quaternion.h"

namespace Engine {

/// A camera's pose and lens at one moment.
struct Viewpoint {
    Vector3 position;
    Quaternion rotation;
    bool isOrthographic = false;
    /// Half of the view's width and height: in units when orthographic, else per unit of depth.
    Vector2 halfSize{1};
    float nearClip = 0.3f;
    float farClip = 1000;

    Vector3 forward() const { return rotation * Axis::Forward; }
    Vector2 HalfSizeAt(float depth) const { return isOrthographic ? halfSize : halfSize * depth; }

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), and z is the depth in front of the camera.
    Vector3 ToWorld(const Vector3& viewportPoint) const;
    Vector3 ToViewport(const Vector3& worldPoint) const;
    /// From the world to the cube from -1 to 1.
    Matrix4 viewProjection() const;
};

} // namespace Engine
