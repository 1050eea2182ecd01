/*
 * Brings a stage up and ties it to the camera, the light and the HUD. `CoPrepare` uses a stage
 * that is already loaded or else loads the configured scene, adopts that scene's camera and light,
 * and then initialises the stage with its saved data. Later requests from the HUD are passed on to
 * that stage.
 */
#include "game/boot/manager.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "game/hud/ui.h"
#include "game/stage/save_data.h"
#include "game/stage/stage.h"
#include "toolkit/components/test_mode.h"

namespace VavuroVero {

using namespace Engine;

namespace {

Ref<Stage> FindLoadedStage() {
    for (const auto& scene : Scenes::loaded()) {
        for (const Transform* root : scene->roots()) {
            if (const auto stage = root->Find<Stage>()) return stage;
        }
    }
    return nullptr;
}

/// Makes the root's `T`, if it has one, the current one in place of the manager's own.
template <class T>
bool TryAdopt(const Transform& root, const Ref<T>& own, Ref<T>& current) {
    // The manager's own object is switched off only while it is still the current one. If several
    // roots have a `T`, the last becomes current.
    const auto found = root.Find<T>();
    if (!found) return false;
    if (own && current == own) own->gameObject().SetActive(false);
    current = found;
    return true;
}

} // namespace

void Manager::Describe(Fields<Manager>& fields) {
    fields.Add("_loadStageSceneName", &Manager::_loadStageSceneName);
    fields.Add("_stageCamera", &Manager::_stageCamera);
    fields.Add("_stageLight", &Manager::_stageLight);
}

bool Manager::isAdCaptureMode() { return Quillmoor::TestMode::isOn(); }

void Manager::OnCreate() {
    _ui = FindInChildren<UI>();
    // `CoPrepare` uses the HUD at once, so this must come before it.
    _ui->Init(*this);
}

Routine Manager::CoPrepare() {
    _ui->FormatRightTopLabel();
    _stage = FindLoadedStage();
    if (!_stage) {
        Scenes::Load(_loadStageSceneName, LoadMode::Additive);
        // The scene is searched for one frame after it was asked for.
        co_await NextFrame();
        _stage = FindLoadedStage();
    }
    if (!_stage) {
        // A stage scene whose content is broken has ended the run with its own line already.
        if (!Runtime::Current().exitCode())
            Log::Error("Stage is not found. _loadStageSceneName: {}", _loadStageSceneName);
        co_return;
    }
    const Scene& scene = *_stage->gameObject().scene();
    // Comes before `Init`, which receives this manager: `camera()` cannot be used until a current
    // camera is set.
    AdoptCameraAndLight(scene);
    _stage->Init(*this, SaveData::GetStage(scene.name()));
}

void Manager::AdoptCameraAndLight(const Scene& scene) {
    // Starts again from the manager's own pair, which stays current where the scene brings no
    // replacement.
    _currentStageCamera = _stageCamera;
    _currentStageLight = _stageLight;
    for (const Transform* root : scene.roots()) {
        if (TryAdopt(*root, _stageCamera, _currentStageCamera))
            Log::Info("カメラを{}のものに変更しました。", scene.name());
        if (TryAdopt(*root, _stageLight, _currentStageLight))
            Log::Info("ライトを{}のものに変更しました。", scene.name());
    }
    // Either the manager's field or the scene must have given a camera by now.
    _currentStageCamera->gameObject().SetActive(true);
}

Tween::Handle Manager::MoveCameraPotision(const Vector3& position, float duration) {
    return _currentStageCamera->MoveTo(position, duration);
}

std::string Manager::GetResourceIconTag(int resourceId) const { return _stage->GetResourceIconTag(resourceId); }

Ref<Sprite> Manager::LoadResourceIcon(int resourceId) const { return _stage->LoadResourceIcon(resourceId); }

void Manager::OnClickDestinationButton() {
    // The stage is empty until `CoPrepare` has found one, so a click before that does nothing.
    if (_stage) _stage->FocusChapterTarget();
}

void Manager::RequestEscape() {
    if (_stage) _stage->EscapePlayer();
}

void Manager::RequestCloseBoard() {
    if (_stage) _stage->CloseMultipleChoiceUi();
}

} // namespace VavuroVero
