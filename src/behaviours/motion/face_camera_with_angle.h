#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Turns its object as the camera is turned, and then by an offset, in the late phase.
class FaceCameraWithAngle final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<FaceCameraWithAngle>& fields);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    /// Euler degrees.
    Engine::Vector3 _angleOffset;
    /// The main camera when unset.
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Quillmoor
