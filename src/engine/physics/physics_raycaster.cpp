/*
 * Turns a pointer position into a ray from the camera on the same object and adds at most one hit,
 * the nearest. A collider must be in both `layers` and the camera's culling mask.
 */
#include "engine/physics/physics_raycaster.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"

namespace Engine {

void PhysicsRaycaster::Describe(Fields<PhysicsRaycaster>& fields) { fields.Add("layers", &PhysicsRaycaster::layers); }

Ref<Camera> PhysicsRaycaster::eventCamera() const { return Find<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
    const Ref<Camera> camera = eventCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(pointer.position);
    // A slanted ray has further to go between the clip planes: if they are 100 apart, a unit
    // direction 60 degrees off forward has a dot of 0.5 and a reach of 200.
    const float reach = (camera->farClip - camera->nearClip) / glm::dot(ray.direction, transform().forward());
    // Only the nearest can win.
    if (const auto hit = Physics::Raycast(ray, reach, {layers.bits & camera->cullingMask.bits})) {
        hits.push_back({.object = hit->collider->gameObject(),
                        .distance = hit->distance,
                        .worldPosition = hit->point,
                        .worldNormal = hit->normal});
    }
}

} // namespace Engine
