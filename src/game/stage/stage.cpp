/*
 * Runs a stage's work for each frame: following the player with the camera, saving, passing on
 * finished goals, filling the pools and timing the sleeper. Creation brings in the manager's scene
 * and the audio source; the work for each frame waits until the stage has its data. Goals pass
 * through a queue one at a time, and the manager gives access to the camera and the UI.
 */
#include "game/stage/stage.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/boot/core.h"
#include "game/boot/manager.h"
#include "game/buildings/action_spot.h"
#include "game/characters/character.h"
#include "game/characters/manual_move_controller.h"
#include "game/hud/ui.h"
#include "game/resources/resource_object.h"
#include "game/staff/staff_controller.h"
#include "game/stage/extensions.h"
#include "game/upgrades/character_upgrade_data.h"
#include "game/upgrades/temporary_reward_area.h"

namespace VavuroVero {

using namespace Engine;

namespace {

// Counted in frames, not seconds: once a second at 60 frames per second, every two seconds at 30.
constexpr int FramesPerSave = 60;
/// Bills kept made ahead, a bill a frame, for when the money lies uncollected: a payment at the drive-through takes a
/// couple of hundred within a second.
constexpr int SpareBills = 200;
/// Customers of each look kept made ahead, so that the frame in which one walks in does not also make it.
constexpr int SpareCustomers = 1;
constexpr float InterstitialInterval = 90;
constexpr int DebugKeyAmount = 1000;

} // namespace

void Stage::ProgressSetting::Describe(Fields<ProgressSetting>& fields) {
    fields.Add("_requiredProgress", &ProgressSetting::requiredProgress);
    fields.Add("_resourceRewards", &ProgressSetting::resourceRewards);
}

void Stage::Describe(Fields<Stage>& fields) {
    fields.Add("_setting", &Stage::_setting);
    fields.Add("_themeName", &Stage::_themeName);
    fields.Add("_productName", &Stage::_productName);
    fields.Add("_defaultThemeName", &Stage::_defaultThemeName);
    fields.Add("_customerPrefabLists", &Stage::_customerPrefabLists);
    fields.Add("_sleepActionSpot", &Stage::_sleepActionSpot);
    fields.Add("_sleepInterval", &Stage::_sleepInterval);
    fields.Add("_staffPrefabs", &Stage::_staffPrefabs);
    fields.Add("_staffAppearLocalPosition", &Stage::_staffAppearLocalPosition);
    fields.Add("_cashierPrefabs", &Stage::_cashierPrefabs);
    fields.Add("_temporaryRewardAreaPrefab", &Stage::_temporaryRewardAreaPrefab);
    fields.Add("_exitPositionLists", &Stage::_exitPositionLists);
    fields.Add("_initialResources", &Stage::_initialResources);
    fields.Add("_countResourceIds", &Stage::_countResourceIds);
    fields.Add("_progressSettings", &Stage::_progressSettings);
    fields.Add("_disturberProgressIndex", &Stage::_disturberProgressIndex);
    fields.Add("_playerUpgradeMasterData", &Stage::_playerUpgradeMasterData);
    fields.Add("_staffUpgradeMasterData", &Stage::_staffUpgradeMasterData);
    fields.Add("_temporaryCapacityPosition", &Stage::_temporaryCapacityPosition);
    fields.Add("_temporarySpeedPosition", &Stage::_temporarySpeedPosition);
    fields.Add("_temporaryGemPosition", &Stage::_temporaryGemPosition);
    fields.Method("OnUiHide", &Stage::OnUiHide);
    fields.Method("DebugCompleteProgress", &Stage::DebugCompleteProgress);
    fields.Method("DebugTemporaryRewardArea", &Stage::DebugTemporaryRewardArea);
}

void Stage::OnCreate() {
    // Several stages can share one manager, so it is loaded only if its scene is not there yet,
    // and additively, which keeps this stage's scene loaded.
    if (!Scenes::Find(Manager::SceneName)) Scenes::Load(Manager::SceneName, LoadMode::Additive);
    Extensions::PrepareAudioSource(*this, _audioSource);
    CheckBuildSites();
}

// Called every frame, so that the pools fill up again after objects are taken from them. Without
// pools it does nothing, and empty entries in the customer lists are passed over.
void Stage::MakeAhead() {
    if (!_prefabPools) return;
    if (const auto bill = LoadPrefab(Const::MoneyResourceID)) _prefabPools->MakeAhead(bill, SpareBills);
    for (const auto& [type, looks] : _customerPrefabLists) {
        for (const auto& look : looks) {
            if (look) _prefabPools->MakeAhead(look, SpareCustomers);
        }
    }
}

void Stage::OnLateUpdate() {
    // Also guards what follows: `_manager` and `_playerCharacter` are used below without a check,
    // so both must be set by the time `_data` is.
    if (!_data) return;
    // While movement is locked, the focus has the camera.
    if (!_moves.empty() && !_isLockMove) _manager->UpdateCameraPosition(_moves[0]->transform().position());

    // The advertisement is tried only on a saving frame, after the save, and only while both flags
    // are set.
    if (Time::frameCount() % FramesPerSave == 0) {
        SaveStageData();
        if (_willShowInterstital && _canShowInterstital) Core::instance()->TryShowInterstitial(InterstitialInterval);
    }
    // Starts the next goal only when the last one has left `_processingProgessTarget`, in the
    // order in which they were queued. Until that handle is empty again, the rest of the queue
    // waits.
    if (!_processingProgessTarget && !_progressQueue.empty()) {
        _processingProgessTarget = _progressQueue.front();
        _progressQueue.pop_front();
        ProcessProgress();
    }
    if (areTimedRewardsOn()) UpdateTimedRewards();
    MakeAhead();
    UpdateSleeper();
    ui().UpdateByPlayerCharacterPosition(_playerCharacter->transform().position());

    if (Input::WasKeyPressed(Key::C)) AddMoney(DebugKeyAmount);
    if (Input::WasKeyPressed(Key::G)) AddGem(DebugKeyAmount);
}

// A timer at or below zero is off, and only a positive value set from elsewhere starts it.
void Stage::UpdateSleeper() {
    if (_sleeperTimer <= 0) return;
    _sleeperTimer -= Time::deltaTime();
    // A failed try is repeated after one second, a successful one after the full interval. With an
    // interval of 0, the first success would turn the timer off.
    if (_sleeperTimer <= 0) _sleeperTimer = TrySetSleeper() ? _sleepInterval : 1;
}

UI& Stage::ui() const { return _manager->ui(); }

std::string Stage::productName() const {
    if (!_productName.empty()) return _productName;
    constexpr std::string_view Shop = "Shop";
    std::string name = _themeName;
    // Removes each "Shop" from the theme's name, so "BurgerShop" gives "Burger". The search goes
    // on from where the text was cut, because what followed has moved up to that place. Case
    // counts, and a space before the word stays.
    for (size_t at = 0; (at = name.find(Shop, at)) != name.npos;) name.erase(at, Shop.size());
    return name;
}

// An empty clip is ignored, but the audio source must exist, which `OnCreate` sees to.
void Stage::PlayOneShot(Ref<AudioClip> clip) {
    if (clip) _audioSource->PlayOneShot(clip);
}

// Exits are drawn in black at their stored positions, taken as world positions. The place where
// staff appear is stored relative to the stage, so it goes through the transform first and is
// drawn in blue.
void Stage::DrawGizmos() const {
    DebugLines& lines = Shared<DebugLines>();
    lines.gizmoColor = Colors::Black;
    for (const auto& [type, exits] : _exitPositionLists) {
        for (const Vector3& exit : exits) lines.DrawGizmoSphere(exit, 1);
    }
    lines.gizmoColor = Colors::Blue;
    lines.DrawGizmoSphere(transform().TransformPoint(_staffAppearLocalPosition), 1);
}

} // namespace VavuroVero
