/*
 * Takes pictures of a list of objects by showing them one at a time to a camera that draws into a
 * render texture, then copying that texture's pixels out. Create wires up the holder, camera, size
 * and targets; a baker can also get these through its described fields. TakeAll runs a coroutine
 * that shows one target, waits a frame for the camera to draw it, calls Take and hides it again.
 * Take replaces the render texture first if its size no longer matches the baker's. The baker
 * destroys the render textures it made, while finished pictures belong to whoever receives them.
 */
#include "behaviours/rendering/baker.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace Quillmoor::RtBaker {
using namespace Engine;

void Baker::TransformData::Describe(Fields<TransformData>& fields) {
    fields.Add("position", &TransformData::position);
    fields.Add("rotation", &TransformData::rotation);
    fields.Add("scale", &TransformData::scale);
}

void Baker::CameraData::Describe(Fields<CameraData>& fields) {
    // Brings in position, rotation and scale, which for the camera are local to the baker.
    fields.Inherit<TransformData>();
    fields.Add("nearClipPlane", &CameraData::nearClipPlane);
    fields.Add("farClipPlane", &CameraData::farClipPlane);
    fields.Add("backgroundColor", &CameraData::backgroundColor);
    fields.Add("fieldOfView", &CameraData::fieldOfView);
    fields.Add("orthographic", &CameraData::orthographic);
    fields.Add("orthographicSize", &CameraData::orthographicSize);
    fields.Add("clearFlags", &CameraData::clearFlags);
}

void Baker::Describe(Fields<Baker>& fields) {
    // The pose for template copies and the baker's own render texture are not described, so they
    // exist only at run time.
    fields.Add("_camera", &Baker::_camera);
    fields.Add("_transparent", &Baker::_transparent);
    fields.Add("_textureSize", &Baker::_textureSize);
    fields.Add("_targets", &Baker::_targets);
}

Ref<Baker> Baker::Create(Vector2Int textureSize, const TransformData& transformData,
                         const TransformData& targetTransformData, const CameraData& cameraData,
                         std::vector<Ref<SceneObject>> targets) {
    const Ref<SceneObject> holder = SceneObject::Create("Baker");
    holder->transform().SetPosition(transformData.position);
    holder->transform().SetRotation(transformData.rotation);
    holder->transform().SetLocalScale(transformData.scale);
    const Ref<Baker> baker = holder->Add<Baker>();
    const Ref<SceneObject> lens = SceneObject::Create("Camera");
    lens->transform().SetParent(holder->transform(), Keep::World);
    baker->_camera = lens->Add<Camera>();
    // Has to follow the assignment of _camera, since UpdateCamera returns early without one. It
    // also overwrites the local pose that SetParent worked out to keep the camera's world pose.
    baker->UpdateCamera(cameraData);
    baker->_textureSize = textureSize;
    baker->_targets = std::move(targets);
    baker->_targetTransformData = targetTransformData;
    // Comes after _textureSize is set, because the render texture is created at that size.
    baker->PrepareRenderTexture();
    return baker;
}

void Baker::UpdateCamera(const CameraData& cameraData) {
    if (!_camera) return;
    Transform& lens = _camera->transform();
    lens.SetLocalPosition(cameraData.position);
    lens.SetLocalRotation(cameraData.rotation);
    lens.SetLocalScale(cameraData.scale);
    _camera->nearClip = cameraData.nearClipPlane;
    _camera->farClip = cameraData.farClipPlane;
    _camera->backgroundColor = cameraData.backgroundColor;
    _camera->fieldOfView = cameraData.fieldOfView;
    _camera->isOrthographic = cameraData.orthographic;
    _camera->orthographicSize = cameraData.orthographicSize;
    _camera->clear = cameraData.clearFlags;
}

void Baker::PrepareRenderTexture() {
    if (!_camera) return;
    // The texture that the baker made before is of no more use to it.
    const Ref<RenderTexture> released = std::exchange(_ownTexture, Content::Create<RenderTexture>(_textureSize));
    _camera->targetTexture = _ownTexture;
    // Destroyed only after the camera points at the new texture, so the camera never targets a
    // destroyed one.
    if (released) Destroy(released);
}

Ref<Texture> Baker::Take() {
    const Ref<RenderTexture> target = _camera->targetTexture;
    // SetTextureSize only stores the number; a changed size reaches the render texture here.
    if (!target || target->size() != _textureSize) PrepareRenderTexture();
    return RtToTexture2D(*_camera->targetTexture, _textureSize);
}

void Baker::TakeAndWrite(const std::string& path) {
    const Ref<Texture> picture = Take();
    picture->bitmap().WritePng(path);
    // The picture exists only to be written, so it is destroyed here instead of being handed on.
    Destroy(picture);
}

// Copies only the area both sizes share. A 4x4 render texture read at size 6x2 yields 4 columns
// and 2 rows of copied pixels; columns 4 and 5 keep what a new Bitmap holds.
Ref<Texture> Baker::RtToTexture2D(const RenderTexture& renderTexture, Vector2Int size) {
    const Bitmap drawn = renderTexture.Read();
    Bitmap copy(size);
    const Vector2Int shared = glm::min(size, drawn.size());
    Color32* pixels = copy.Edit();
    for (int y = 0; y < shared.y; ++y) {
        // The row stride is the copy's width, not the source's: at width 6, pixel (1, 1) goes to
        // index 7.
        for (int x = 0; x < shared.x; ++x) pixels[y * size.x + x] = drawn.At(x, y);
    }
    return Content::Create<Texture>(std::move(copy), Texture::Sampling{Texture::Filter::Linear});
}

RoutineHandle Baker::TakeAll(TakeAllCallback callback) { return Run(CoTakeAll(std::move(callback))); }

void Baker::Tell(SceneObject& target, void (IBakeTarget::*call)()) {
    for (const Ref<IBakeTarget>& listener : target.FindAllInChildren<IBakeTarget>()) {
        // Checked one by one, since an earlier listener's call may have destroyed a later one.
        if (listener) (listener.get()->*call)();
    }
}

Routine Baker::CoTakeAll(TakeAllCallback callback) {
    std::vector<Ref<Texture>> pictures;
    for (const Ref<SceneObject>& target : _targets) {
        // Scene targets are all hidden first, so that none shows up in another's picture.
        // Templates belong to no scene and are left alone.
        if (target && target->scene()) target->SetActive(false);
    }
    for (size_t index = 0; index < _targets.size(); ++index) {
        const Ref<SceneObject> target = _targets[index];
        if (!target) {
            // A missing target adds no picture, so pictures and targets need not share indices:
            // for A, null, C the callback gets two pictures, with C's at index 1.
            Log::Error("撮影対象の参照が不正です。 index:{}", index);
            continue;
        }
        const bool isInstance = static_cast<bool>(target->scene());
        Ref<SceneObject> shown = target;
        if (isInstance) {
            target->SetActive(true);
        } else {
            shown = Instantiate(target, transform());
            // Only Create sets this pose. Without it the copy stays as Instantiate placed it.
            if (_targetTransformData) {
                shown->transform().SetLocalPosition(_targetTransformData->position);
                shown->transform().SetLocalRotation(_targetTransformData->rotation);
                shown->transform().SetLocalScale(_targetTransformData->scale);
            }
        }
        // Sent before the wait, so that what listeners change can still be seen in the picture.
        Tell(*shown, &IBakeTarget::OnBakeStart);

        // Gives the camera a frame to draw the target; Take only reads what is already in the
        // render texture.
        co_await NextFrame();

        const Ref<Texture> picture = Take();
        picture->SetName(target->name());
        pictures.push_back(picture);
        if (shown) Tell(*shown, &IBakeTarget::OnBakeEnd);
        // Removed at once, so the copy is gone before the next target appears.
        if (!isInstance && shown) DestroyImmediate(shown);
        if (isInstance && target) target->SetActive(false);
    }
    if (callback) callback(std::move(pictures));
}

// A render texture that someone else gave the camera is not destroyed here.
void Baker::OnDestroy() {
    if (_ownTexture) Destroy(_ownTexture);
}

// "shots" becomes "shots/", while "shots/" comes back unchanged.
std::string Extensions::TryAddSlashIfNotEndWithSlash(const std::string& path) {
    return path.ends_with('/') ? path : path + "/";
}

} // namespace Quillmoor::RtBaker
