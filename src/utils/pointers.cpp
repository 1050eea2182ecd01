/*
 * Turns pointer events into shares of the screen and into a world point for dragging. Shares use
 * the screen size at the time of the call. The world point prefers the current hit and falls back
 * to a ray through the camera of the press.
 */
#include "utils/pointers.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "utils/indices.h"
#include "utils/segments.h"

namespace Utils {
using namespace Engine;

namespace {

Vector2 ShareOfScreen(const Vector2& pixels) { return pixels / Vector2(Screen::size()); }

} // namespace

Vector2 CalcNormalizedPosition(const PointerEvent& pointer) { return ShareOfScreen(pointer.position); }

Vector2 CalcPressNormalizedPosition(const PointerEvent& pointer) { return ShareOfScreen(pointer.pressPosition); }

Vector2 CalcNormalizedMovement(const PointerEvent& pointer) {
    return ShareOfScreen(pointer.position - pointer.pressPosition);
}

Vector2 CalcDeltaNormalized(const PointerEvent& pointer) { return ShareOfScreen(pointer.delta); }

std::optional<Vector3> TryGetWorldPositionFromPressCurrentRaycast(const PointerEvent& pointer, int vector3Index) {
    const int axis = CheckAxis(vector3Index);
    if (pointer.hit.object) {
        Vector3 position = pointer.hit.worldPosition;
        // A hit at (3, 1.5, 2) on an object at height 1 gives (3, 1, 2) for axis 1.
        position[axis] = pointer.hit.object->transform().position()[axis];
        return position;
    }
    // The pressed object fixes the plane and the press camera casts the ray, so lacking either
    // gives no point.
    if (!pointer.pressHit.object || !pointer.pressCamera) return std::nullopt;
    return TryGetPositionOnRay(pointer.pressCamera->ScreenPointToRay(pointer.position), axis,
                               pointer.pressHit.object->transform().position()[axis]);
}

} // namespace Utils
