#pragma once

#include "engine/graphics/frustum.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/viewpoint.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Looks along its object's +z. Several stack: each draws over those of a lower `depth`.
class Camera final : public Component {
public:
    enum class Clear { SolidColor, DepthOnly };

    static void Describe(Fields<Camera>& fields);
    /// The lowest of the enabled cameras that draw to the screen; empty when there is none.
    static Ref<Camera> Main();

    /// Its target's size, or else the screen's.
    Vector2Int pixelSize() const;
    /// Width over height.
    float aspect() const;
    Viewpoint viewpoint() const;
    Frustum frustum() const { return Frustum::Of(viewpoint().viewProjection()); }

    /// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the
    /// depth in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 WorldToViewportPoint(const Vector3& point) const { return viewpoint().ToViewport(point); }
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const { return viewpoint().ToWorld(point); }
    /// Rays start on the near plane, and their direction has length 1.
    Ray ScreenPointToRay(const Vector2& point) const { return ViewportPointToRay(point / Vector2(pixelSize())); }
    Ray ViewportPointToRay(const Vector2& point) const;
    /// The least screen rectangle around where the box is seen. Corners behind the camera are left out.
    Rect WorldToScreenRect(const Bounds& box) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Width over height below which the view grows taller instead of narrower, so that a tall phone sees as much
    /// of the width as this shape does. 0 keeps the vertical angle at every shape.
    float minAspect = 0;
    bool isOrthographic = false;
    /// Half of the view's height.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    Clear clear = Clear::SolidColor;
    Color backgroundColor = Color::FromBytes(191, 227, 250);
    LayerMask cullingMask = LayerMask::All();
    float depth = 0;
    /// With one, the camera draws into it every frame and not to the screen.
    Ref<RenderTexture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
