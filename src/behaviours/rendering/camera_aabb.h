#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Keeps what a camera sees, as of this frame, for tests of boxes against it.
class CameraAABB final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<CameraAABB>& fields);

    void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = camera; }
    /// Whether the box meets the view; false until a frame with a camera has passed.
    bool IsInBounds(const Engine::Bounds& bounds) const { return _planes && _planes->Intersects(bounds); }

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Camera> _camera;
    std::optional<Engine::Frustum> _planes;
};

/// Shows its renderer only while it is in a camera's view.
class OutOfScreen final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<OutOfScreen>& fields);

    void SetCamera(Engine::Ref<CameraAABB> cameraAABB) { _cameraAABB = cameraAABB; }

private:
    void OnUpdate() override;
    Engine::Ref<Engine::Renderer> renderer();

    Engine::Ref<Engine::Renderer> _rendererInternal;
    Engine::Ref<CameraAABB> _cameraAABB;
};

} // namespace Quillmoor
