/*
 * Plays a stage's scaling together with an overlay screen's animations. A show joins the stage to
 * the overlay's own sequence, while a hide runs it as a separate tween, kept so that a later show
 * or hide can stop it.
 */
#include "prototype/ui/overlay_world.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "prototype/ui/overlay_screen.h"
#include "utils/tweens.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float PopSeconds = 0.35f;

} // namespace

void OverlayWorld::Describe(Fields<OverlayWorld>& fields) {
    fields.Add("_cameraRoot", &OverlayWorld::_cameraRoot);
    fields.Add("_camera", &OverlayWorld::_camera);
    fields.Add("_stage", &OverlayWorld::_stage);
    fields.Add("_overlayScreen", &OverlayWorld::_overlayScreen);
    fields.Method("Hide", &OverlayWorld::Hide);
}

Tween::Sequence OverlayWorld::PlayShow(std::string_view headerText) {
    // A hide that is still under way would switch everything off again.
    Utils::Kill(_hiding);
    gameObject().SetActive(true);
    _stage->SetLocalScale(Vector3(0));
    _overlayScreen->SetHeaderText(headerText);
    // Appended after the overlay's 0.25 s fade and 0.35 s header pop, the stage starts at 0.6 s.
    return _overlayScreen->PlayShow().Append(Tween::Scale(_stage, 1, PopSeconds).SetEase(Ease::OutBack));
}

Tween::Sequence OverlayWorld::PlayHide(std::function<void()> onComplete) {
    Utils::Kill(_hiding);
    // Runs beside the overlay's hide, not after it: both start now.
    _hiding = Tween::Scale(_stage, 0, PopSeconds)
                  .SetEase(Ease::InBack)
                  .OnComplete([self = Ref<OverlayWorld>(this), onComplete = std::move(onComplete)] {
                      if (onComplete) onComplete();
                      // Tested after the callback, which might itself have destroyed this object.
                      if (self) self->gameObject().SetActive(false);
                  });
    return _overlayScreen->PlayHide();
}

void OverlayWorld::Hide() {
    Utils::Kill(_hiding);
    gameObject().SetActive(false);
}

} // namespace Quillmoor::Prototype
