/*
 * Answers questions about what a collider or a screen point meets, using physics queries and world
 * boxes, and shifts a 2D collider into an area. The queries return what `Physics` reports, without
 * filtering the lists further.
 */
#include "utils/colliders.h"

#include "engine/graphics/camera.h"
#include "engine/physics/colliders.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/transform.h"
#include "utils/bounds.h"

namespace Utils {
using namespace Engine;

Vector3 GetBottomPosition(const Collider& collider) {
    const Bounds box = collider.bounds();
    return {box.center.x, box.min().y, box.center.z};
}

bool IsRayHitting(const Collider& collider, const Ray& ray, float distance, LayerMask layerMask, TriggerRule triggers) {
    const auto hit = Physics::Raycast(ray, distance, layerMask, triggers);
    // A nearer collider on the mask makes this false even if the ray would go on to meet this one.
    return hit && hit->collider == &collider;
}

std::vector<Ref<Collider>> Overlap(const BoxCollider& box, LayerMask layerMask, TriggerRule triggers) {
    // The query takes half sizes, so the full size is halved.
    return Physics::OverlapBox(box.transform().position(), box.size() / 2.0f, box.transform().rotation(), layerMask,
                               triggers);
}

std::vector<Ref<Collider>> OverlapAbove(const Collider& collider, LayerMask layerMask, TriggerRule triggers) {
    const Bounds box = collider.bounds();
    // Lifting the centre by the full height makes the copy's base meet the top: without rotation,
    // a box from y 0 to 2 is tested from 2 to 4.
    return Physics::OverlapBox(box.center + Axis::Up * box.size.y, box.extents(), collider.transform().rotation(),
                               layerMask, triggers);
}

void EnsureInsideBounds(Collider2D& collider, const Bounds& targetBounds) {
    const Bounds box = collider.bounds();
    // The box's centre may differ from the object's position, so only the difference between the
    // old and new centres is applied to the object.
    const Vector3 displacement = EnsureInsideBounds(box, targetBounds).center - box.center;
    collider.transform().SetPosition(collider.transform().position() + displacement);
}

std::optional<Vector3> TryGetDirectionFromTouch(const Camera& camera, const Vector2& fromScreenPoint,
                                                const Vector2& toScreenPoint, LayerMask layerMask, float distance) {
    const auto from = Physics::Raycast(camera.ScreenPointToRay(fromScreenPoint), distance, layerMask);
    const auto to = Physics::Raycast(camera.ScreenPointToRay(toScreenPoint), distance, layerMask);
    if (!from || !to) return std::nullopt;
    // Only the direction is kept: hits at (0, 0, 0) and (0, 0, 4) give (0, 0, 1).
    return Math::Normalized(to->point - from->point);
}

std::optional<Vector3> TryGetDirectionFromTouch(const Camera& camera, const Vector2& fromScreenPoint,
                                                const Vector2& toScreenPoint, float distance, LayerNames layerNames) {
    return TryGetDirectionFromTouch(camera, fromScreenPoint, toScreenPoint, LayerMask::Of(layerNames), distance);
}

} // namespace Utils
