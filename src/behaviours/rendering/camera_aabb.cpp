/*
 * Copies a camera's frustum each update and switches renderers on or off by testing their bounds
 * against that copy.
 */
#include "behaviours/rendering/camera_aabb.h"

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"

namespace Quillmoor {
using namespace Engine;

void CameraAABB::Describe(Fields<CameraAABB>& fields) { fields.Add("_camera", &CameraAABB::_camera); }

void CameraAABB::OnUpdate() {
    // Without a camera the last planes stay, so tests go on against the old view.
    if (_camera) _planes = _camera->frustum();
}

void OutOfScreen::Describe(Fields<OutOfScreen>& fields) { fields.Add("_cameraAABB", &OutOfScreen::_cameraAABB); }

Ref<Renderer> OutOfScreen::renderer() {
    if (!_rendererInternal) _rendererInternal = Find<Renderer>();
    return _rendererInternal;
}

void OutOfScreen::OnUpdate() {
    const Ref<Renderer> shown = renderer();
    if (_cameraAABB && shown) shown->SetEnabled(_cameraAABB->IsInBounds(shown->bounds()));
}

} // namespace Quillmoor
