/*
 * Copies the camera's world rotation, with an offset, after taking the main camera at start if
 * content named none.
 */
#include "behaviours/motion/face_camera_with_angle.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void FaceCameraWithAngle::Describe(Fields<FaceCameraWithAngle>& fields) {
    fields.Add("_angleOffset", &FaceCameraWithAngle::_angleOffset);
    fields.Add("_camera", &FaceCameraWithAngle::_camera);
}

void FaceCameraWithAngle::OnStart() {
    if (!_camera) _camera = Camera::Main();
}

void FaceCameraWithAngle::OnLateUpdate() {
    // On the right, the offset turns about the camera's own axes, not the world's.
    if (_camera) transform().SetRotation(_camera->transform().rotation() * Math::Euler(_angleOffset));
}

} // namespace Quillmoor
