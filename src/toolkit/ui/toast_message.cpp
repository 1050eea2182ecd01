/*
 * Converts screen points into a rectangle's local space. A canvas in world mode goes through the
 * event camera's world point, while the other modes use the rectangle's own conversion.
 */
#include "toolkit/ui/toast_message.h"

#include "engine/ui/canvas.h"

namespace Quillmoor {
using namespace Engine;

Vector2 ScreenPointToRectTransformPoint(const Vector2& screenPoint, const RectTransform& rectTransform,
                                        const Canvas& canvas) {
    const Ref<Camera> camera = canvas.eventCamera();
    if (canvas.mode != Canvas::Mode::World) return rectTransform.ScreenToLocal(screenPoint, camera).value_or(Vector2());
    if (!camera) return {};
    return rectTransform.transform().InverseTransformPoint(camera->ScreenToWorldPoint({screenPoint, 0}));
}

} // namespace Quillmoor
