/*
 * Finds the camera of a rig, checks that drags can reach the stage through it, and glides the rig
 * to a position.
 */
#include "game/boot/stage_camera.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics_raycaster.h"

namespace VavuroVero {

using namespace Engine;

void StageCamera::Describe(Fields<StageCamera>& fields) {
    fields.Add("_offset", &StageCamera::_offset);
    fields.Add("_camera", &StageCamera::_camera);
}

void StageCamera::OnCreate() {
    if (!_camera) _camera = Camera::Main();
    if (!_camera || !_camera->Find<PhysicsRaycaster>()) {
        Log::Error("The camera of {} has no PhysicsRaycaster, so drags cannot reach the stage.", name());
    }
}

Tween::Handle StageCamera::MoveTo(const Vector3& position, float duration) {
    // An earlier move still under way would go on writing the position against the new one.
    Tween::Kill(transform());
    return Tween::Move(transform(), position, duration);
}

} // namespace VavuroVero
