/*
 * Converts between a UI rectangle's local units, world space and screen points. The conversions go
 * through the rectangle's transform, and those that involve a camera pass through a screen point
 * before they come back to world or local space. Two functions move or resize the element they are
 * given; the others only compute a result.
 */
#include "utils/rect_transforms.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "utils/transforms.h"
#include "utils/vectors.h"

namespace Utils {
using namespace Engine;

Rect GetWorldRect(const RectTransform& rectTransform) {
    return TransformRect(rectTransform.transform(), rectTransform.rect());
}

bool Overlaps(const RectTransform& self, const RectTransform& other) {
    return GetWorldRect(self).Overlaps(GetWorldRect(other));
}

void SimpleHorizontalGauge(RectTransform& self, float normalizedX) {
    // The margin is the offset read at the pivot: pivot 0 takes the left offset, pivot 0.5 the
    // middle of the two. With a margin of 10, a parent 200 wide and a share of 0.5, the width
    // becomes (200 - 20) * 0.5 = 90.
    const float margin = Math::Lerp(self.offsetMin().x, self.offsetMax().x, self.pivot().x);
    self.SetSize(0, (self.parent()->size().x - 2 * margin) * normalizedX);
}

void AttachOnCanvas(Engine::Transform& transform, const Vector3& worldPosition, Ref<Camera> camera) {
    const Vector2 screenPoint = (camera ? camera : Camera::Main())->WorldToScreenPoint(worldPosition);
    // The point is sought in the parent's space because the local position set below is relative
    // to the parent. When the screen point has no local counterpart, the element goes to the
    // parent's origin.
    const Vector2 localPoint =
        transform.parent()->Find<RectTransform>()->ScreenToLocal(screenPoint).value_or(Vector2());
    transform.SetLocalPosition({localPoint, 0});
}

Bounds ConvertRectTransformToLocalSpaceBounds(const RectTransform& rectTransform, const Vector2& localPosition,
                                              const Vector2& size) {
    const Engine::Transform& transform = rectTransform.transform();
    // The scale enters here and again in `TransformPoint`: at a world scale of 2, a size of 10
    // reaches 20 local units, which is 40 in the world.
    const Vector2 farCorner = localPosition + size * Vector2(transform.lossyScale());
    return Bounds::FromMinMax(transform.TransformPoint({localPosition, 0}), transform.TransformPoint({farCorner, 0}));
}

Bounds CreateWorldBounds(const RectTransform& rectTransform, const Vector3& offsetPositionFromAnchor,
                         const Vector3& size) {
    const Engine::Transform& transform = rectTransform.transform();
    const Rect rect = rectTransform.rect();
    Bounds bounds =
        Bounds::FromMinMax(transform.TransformPoint({rect.min(), 0}), transform.TransformPoint({rect.max(), 0}));
    // Only x and y are adjusted; z keeps the depth of the two corners, and the z of both arguments
    // is ignored.
    for (const int axis : {0, 1}) {
        const float sizeDelta = rectTransform.sizeDelta()[axis];
        // A rectangle 4 world units wide with a size delta of 200 gives 0.02 per unit, so an
        // offset of 50 moves the centre by 1 and a size of 100 becomes 2. This must be read before
        // the size is overwritten below.
        const float worldPerUnit = sizeDelta != 0 ? bounds.size[axis] / sizeDelta : transform.lossyScale()[axis];
        bounds.center[axis] += offsetPositionFromAnchor[axis] * worldPerUnit;
        bounds.size[axis] = size[axis] * worldPerUnit;
    }
    return bounds;
}

Vector3 TryRectTransformToWorldPosition(const Camera& camera, const RectTransform& rectTransform, float distance) {
    return camera.ScreenToWorldPoint(ToZ(camera.WorldToScreenPoint(rectTransform.transform().position()), distance));
}

Vector3 ConvertToCameraWorldPoint(Ref<Graphic> graphic, Ref<Camera> camera) {
    if (!graphic || !camera) return {};
    // On an overlay canvas the graphic's position already is a screen point, so only the other
    // modes need the step from world to screen first.
    if (graphic->canvas()->mode != Canvas::Mode::Overlay) {
        return TryRectTransformToWorldPosition(*camera, graphic->rectTransform(), camera->nearClip);
    }
    return camera->ScreenToWorldPoint(ToZ(graphic->transform().position(), camera->nearClip));
}

Vector3 ConvertToWorldPoint(Ref<Camera> camera, Ref<Graphic> graphic) {
    return ConvertToCameraWorldPoint(graphic, camera);
}

} // namespace Utils
