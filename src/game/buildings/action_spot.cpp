/*
 * Runs a timed wait for the player. `Show` arms it, trigger calls fill the progress while the
 * player stands inside, and `OnUpdate` counts down while nobody does. Whichever ends first reports
 * through `Finish`.
 */
#include "game/buildings/action_spot.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/characters/character.h"

namespace VavuroVero {

using namespace Engine;

void ActionSpot::Describe(Fields<ActionSpot>& fields) {
    fields.Add("_progress", &ActionSpot::_progress);
    fields.Add("_requiredTime", &ActionSpot::_requiredTime);
    fields.Add("_timeoutTime", &ActionSpot::_timeoutTime);
}

void ActionSpot::Show(std::function<void(bool)> onFinish) {
    SetProgress(0);
    _onActionFinish = std::move(onFinish);
    gameObject().SetActive(true);
    _isPlayerIn = false;
    _timeoutTimer = _timeoutTime;
}

void ActionSpot::OnUpdate() {
    // The countdown pauses while the player is inside and is not reset on leaving: after 20 of 60
    // seconds, a short visit still leaves 40.
    if (_isPlayerIn) return;
    _timeoutTimer -= Time::deltaTime();
    if (_timeoutTimer <= 0) Finish(false);
}

void ActionSpot::OnTriggerStay(Collider& other) {
    if (!IsPlayersCollider(other)) return;
    _isPlayerIn = true;
    SetProgress(_progressTimer + Time::deltaTime());
    if (_progressTimer >= _requiredTime) Finish(true);
}

void ActionSpot::OnTriggerExit(Collider& other) {
    if (!IsPlayersCollider(other)) return;
    // Progress does not add up over visits; leaving after 1.5 of 2 seconds starts again from 0.
    SetProgress(0);
    _isPlayerIn = false;
}

void ActionSpot::SetProgress(float seconds) {
    _progressTimer = seconds;
    _progress->SetFillAmount(Math::InverseLerp(0, _requiredTime, seconds));
}

void ActionSpot::Finish(bool isSuccess) {
    // Taken out before the call, so one `Show` reports at most once.
    if (const auto onFinish = std::exchange(_onActionFinish, nullptr)) onFinish(isSuccess);
    Hide();
}

} // namespace VavuroVero
