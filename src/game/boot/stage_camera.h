#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace VavuroVero {

/// Marks a camera rig. The rig stands at what the camera looks at.
class StageCamera final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<StageCamera>& fields);

    Engine::Ref<Engine::Camera> camera() const { return _camera; }
    void SetPosition(const Engine::Vector3& position) { transform().SetPosition(position); }
    Tween::Handle MoveTo(const Engine::Vector3& position, float duration);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Transform> _offset;
    Engine::Ref<Engine::Camera> _camera;
};

/// Marks a scene's light.
class StageLight final : public Engine::Behaviour {};

} // namespace VavuroVero
