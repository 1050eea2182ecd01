#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor::RtBaker {

/// Photographs scene objects or templates, one by one, with its own camera into textures and PNG files.
class Baker final : public Engine::Behaviour {
public:
    struct TransformData {
        static void Describe(Engine::Fields<TransformData>& fields);

        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale{1, 1, 1};
    };

    struct CameraData : TransformData {
        static void Describe(Engine::Fields<CameraData>& fields);

        float nearClipPlane = 0.3f;
        float farClipPlane = 1000;
        Engine::Color backgroundColor{0, 0, 0, 0};
        float fieldOfView = 60;
        bool orthographic = false;
        float orthographicSize = 5;
        Engine::Camera::Clear clearFlags = Engine::Camera::Clear::DepthOnly;
    };

    /// What a photographed object may want to hear, around its picture.
    class IBakeTarget {
    public:
        virtual void OnBakeStart() = 0;
        virtual void OnBakeEnd() = 0;

    protected:
        ~IBakeTarget() = default;
    };

    using TakeAllCallback = std::function<void(std::vector<Engine::Ref<Engine::Texture>>)>;

    static void Describe(Engine::Fields<Baker>& fields);

    /// A baker with a camera of its own, placed by `transformData` (world position and rotation, local scale).
    static Engine::Ref<Baker> Create(Engine::Vector2Int textureSize, const TransformData& transformData,
                                     const TransformData& targetTransformData, const CameraData& cameraData,
                                     std::vector<Engine::Ref<Engine::SceneObject>> targets);

    void UpdateCamera(const CameraData& cameraData);
    /// Gives the camera a new render texture of the baker's size. The one it replaces is released if the baker made it.
    void PrepareRenderTexture();
    /// What the camera last drew, as a new texture of the baker's size.
    Engine::Ref<Engine::Texture> Take();
    /// The same as a PNG file, replacing any there. Throws when it cannot be written.
    void TakeAndWrite(const std::string& path);
    /// A copy of the render texture's pixels at `size`, from the bottom left.
    static Engine::Ref<Engine::Texture> RtToTexture2D(const Engine::RenderTexture& renderTexture,
                                                      Engine::Vector2Int size);
    /// Photographs each target in a frame of its own and hands the pictures, named after them, to the callback.
    Engine::RoutineHandle TakeAll(TakeAllCallback callback);

    Engine::Ref<Engine::Camera> camera() const { return _camera; }
    Engine::Vector2Int textureSize() const { return _textureSize; }
    void SetTextureSize(Engine::Vector2Int size) { _textureSize = size; }

private:
    void OnDestroy() override;
    Engine::Routine CoTakeAll(TakeAllCallback callback);
    static void Tell(Engine::SceneObject& target, void (IBakeTarget::*call)());

    Engine::Ref<Engine::Camera> _camera;
    /// Kept for tools; a picture is as transparent as the camera's background.
    bool _transparent = false;
    Engine::Vector2Int _textureSize{2048, 2048};
    std::vector<Engine::Ref<Engine::SceneObject>> _targets;
    /// The local pose of each copy of a template.
    std::optional<TransformData> _targetTransformData;
    /// The render texture that the baker made last.
    Engine::Ref<Engine::RenderTexture> _ownTexture;
};

namespace Extensions {

/// The path with one "/" at its end.
std::string TryAddSlashIfNotEndWithSlash(const std::string& path);

} // namespace Extensions
} // namespace Quillmoor::RtBaker
