/*
 * Runs a reward that waits on the floor for a limited time. `Init` must come before `Show`,
 * because the text depends on the type and the trigger code uses the stage. `Show` restarts the
 * timer, `OnUpdate` counts it down and asks the stage to hide the area, and the trigger callbacks
 * open the reward window. `_canShowWindow` links the two paths: it is false from the opening of
 * the window until the player leaves.
 */
#include "game/upgrades/temporary_reward_area.h"

#include <utility>

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "game/characters/character.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void TemporaryRewardArea::Describe(Fields<TemporaryRewardArea>& fields) {
    fields.Add("_rewardText", &TemporaryRewardArea::_rewardText);
    fields.Add("_modelRoot", &TemporaryRewardArea::_modelRoot);
}

void TemporaryRewardArea::Init(Stage& stage, TemporaryRewardType type) {
    _stage = stage;
    _type = type;
    const TemporaryRewardData* data = TemporaryRewardSetting::Load(type);
    if (data && data->model) Instantiate(data->model, _modelRoot);
}

void TemporaryRewardArea::Show(int value, float duration) {
    _value = value;
    _timer = duration;
    _firstEvent = true;
    // An area that was hidden under the player's feet saw no exit.
    if (!gameObject().isActiveSelf()) _canShowWindow = true;

    const bool isPercent =
        _type == TemporaryRewardType::PlayerSpeedPercent || _type == TemporaryRewardType::PlayerCapacityPercent;
    _rewardText.SetText(isPercent ? fmt::format("{0}%", value) : fmt::format("{0}", value));
    // A repeated `Show` would otherwise leave two sequences scaling the same transform.
    Tween::Kill(_modelRoot);
    Tween::Sequence::Create()
        .Append(Tween::Scale(_modelRoot, 1, 0.2f).From(Vector3()))
        .Append(Tween::PunchScale(_modelRoot, Vector3(0.15f), 0.5f, 6, 1))
        .SetTarget(_modelRoot);
    gameObject().SetActive(true);
    Stage::SendRewardEvent("ShowTemporaryRewardArea_", _type, value);
}

void TemporaryRewardArea::OnUpdate() {
    if (_timer > 0) _timer -= Time::deltaTime();
    // While the player still stands where the window was opened, `_canShowWindow` is false and the
    // area outlives its timer; it is hidden after the exit.
    if (_timer <= 0 && _canShowWindow && _stage) _stage->HideTemporaryRewardArea(_type);
}

void TemporaryRewardArea::OnTriggerStay(Collider& other) {
    // The character is looked up last, only for a collider already known to be the player's.
    if (!_canShowWindow || !IsPlayersCollider(other) || other.Find<Character>()->IsMoving()) return;
    // Sent once for each `Show`, however many visits open the window.
    if (std::exchange(_firstEvent, false)) Stage::SendRewardEvent("ShowTemporaryReward_", _type, _value);
    _stage->ShowTemporaryRewardWindow(_type, _value);
    _canShowWindow = false;
}

void TemporaryRewardArea::OnTriggerExit(Collider& other) {
    // Passers-by would otherwise open a window that the player has just closed.
    if (IsPlayersCollider(other)) _canShowWindow = true;
}

} // namespace VavuroVero
