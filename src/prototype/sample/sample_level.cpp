/*
 * Counts taps on one target towards opening the chest, and loses the level on a tap on the other.
 * `_isPlaying` gates both handlers: `Play` sets it, and the deciding tap clears it before the
 * manager is told, so one round reports at most one result.
 */
#include "prototype/sample/sample_level.h"

#include "behaviours/widgets/simple_tutorial.h"
#include "engine/content/fields.h"
#include "prototype/sample/tap_target.h"
#include "prototype/shell/chest.h"
#include "prototype/shell/tutorial_controller.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float ShakeSeconds = 0.3f;
constexpr float BurstSeconds = 0.25f;

} // namespace

void SampleLevel::Describe(Fields<SampleLevel>& fields) {
    fields.Add("_goal", &SampleLevel::_goal);
    fields.Add("_trap", &SampleLevel::_trap);
    fields.Add("_chest", &SampleLevel::_chest);
    fields.Add("_tapsToOpen", &SampleLevel::_tapsToOpen);
    fields.Add("_openSeconds", &SampleLevel::_openSeconds);
}

void SampleLevel::Init(IManager& manager) {
    Level::Init(manager);
    _manager = &manager;
    _goal->onTap.Add(this, &SampleLevel::OnTapGoal);
    _trap->onTap.Add(this, &SampleLevel::OnTapTrap);
}

void SampleLevel::OnStartLevel() {
    Level::OnStartLevel();
    Play();
}

void SampleLevel::Retry() {
    _chest->Close();
    // True only when there is a tutorial controller, so it can be used below without another
    // check.
    if (TryHideTutorial()) {
        _manager->tutorial()->Prepare();
        _tutorialController->StartTutorial();
    }
    Play();
}

void SampleLevel::Play() {
    _isPlaying = true;
    _taps = 0;
}

void SampleLevel::OnTapGoal() {
    if (!_isPlaying) return;
    TryHideTutorial();
    Transform& chest = _chest->transform();
    // A quick tap can land in the middle of the last shake. Stopping that and restoring the scale
    // to 1 keeps the punches from adding up.
    Tween::Kill(chest);
    chest.SetLocalScale(Vector3(1));
    // With `_tapsToOpen` at 3, taps 1 and 2 shake the chest and return; the third compares 3 < 3
    // and goes on to open it.
    if (++_taps < _tapsToOpen) {
        Tween::PunchScale(chest, Vector3(0.15f), ShakeSeconds);
        return;
    }
    _isPlaying = false;
    _chest->PlayOpen(_openSeconds).SetEase(Ease::OutBack);
    _manager->LevelEnd();
}

void SampleLevel::OnTapTrap() {
    if (!_isPlaying) return;
    _isPlaying = false;
    TryHideTutorial();
    Transform& bomb = _trap->transform();
    // Captures the reference and tests it, as the level may be destroyed before the burst ends.
    Tween::Scale(bomb, 1.6f, BurstSeconds).SetEase(Ease::OutQuad).OnComplete([bomb = _trap] {
        if (bomb) bomb->gameObject().SetActive(false);
    });
    _manager->LevelFail();
}

} // namespace Quillmoor::Prototype
