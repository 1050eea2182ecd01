/*
 * Walks a navigation agent to a stored point and reports the arrival. StartMove hands _destination
 * to the agent and keeps the callback; OnLateUpdate then watches the speed to switch animations
 * and the distance to fire the callback. Stop and Resume hold and release the agent without
 * touching the destination.
 */
#include "game/characters/nav_mesh_move_controller.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"

namespace VavuroVero {

using namespace Engine;

void NavMeshMoveController::Describe(Fields<NavMeshMoveController>& fields) {
    fields.Add("_destination", &NavMeshMoveController::_destination);
    fields.Add("_stoppingSpeed", &NavMeshMoveController::_stoppingSpeed);
}

bool NavMeshMoveController::IsMoving() const {
    // The threshold is held against the squared speed, so the default 0.1 means about 0.32 units
    // per second.
    return Math::SqrLength(agent().velocity()) > _stoppingSpeed && !IsStopped();
}

void NavMeshMoveController::SetSpeed(float speed) { agent().speed = speed; }

void NavMeshMoveController::SetPriority(int priority) { agent().avoidancePriority = priority; }

void NavMeshMoveController::SetDestinationWithOptimize(const Vector3& destination, const Vector3& optimizePosition) {
    _destination = destination;
    if (Navigation::SamplePosition(destination, 0.5f)) return;
    // Pulls the point 0.1 units toward optimizePosition: from (2, 0, 0) toward the origin gives
    // (1.9, 0, 0). The result is not sampled again.
    _destination -= Math::Normalized(destination - optimizePosition) * 0.1f;
}

void NavMeshMoveController::StartMove(Callback onMoveComplete, float arrivedDistance) {
    if (onMoveComplete && _onMoveComplete) Log::Warning("移動が完了していないのに追加の移動処理が呼ばれた。");
    _arrivedDistance = arrivedDistance;
    // Replaces the pending callback even when the new one is null; the replaced one never runs.
    _onMoveComplete = std::move(onMoveComplete);
    // Innactivate may have switched the agent off and Stop may have halted it, so both are undone
    // before the agent gets its destination.
    agent().SetEnabled(true);
    agent().SetStopped(false);
    agent().SetDestination(_destination);
}

void NavMeshMoveController::Stop(bool clearEvent) {
    agent().SetStopped(true);
    if (clearEvent) _onMoveComplete = nullptr;
}

void NavMeshMoveController::Resume() { agent().SetStopped(false); }

void NavMeshMoveController::Innactivate() {
    Stop(false);
    agent().SetEnabled(false);
}

void NavMeshMoveController::Warp(const Vector3& position) { agent().Warp(position); }

bool NavMeshMoveController::IsStopped() const { return agent().isStopped(); }

// Judges by the agent's own path and stopping distance, not by _arrivedDistance, so it can
// disagree with the moment the callback fires.
bool NavMeshMoveController::IsMoveComplete() const {
    const NavAgent& walker = agent();
    return !walker.isPathPending() && walker.remainingDistance() <= walker.stoppingDistance &&
           Math::SqrLength(walker.velocity()) <= _stoppingSpeed;
}

void NavMeshMoveController::Dump() const {
    const NavAgent& walker = agent();
    Log::Info("pathPenneding: {} remainingDistance: {} stoppingDistance: {} velocity: {}",
              walker.isPathPending() ? "True" : "False", walker.remainingDistance(), walker.stoppingDistance,
              Math::SqrLength(walker.velocity()));
}

void NavMeshMoveController::OnLateUpdate() {
    const bool isMoving = IsMoving();
    // Stores the new value and compares the old one, so a state is played only on a change and not
    // restarted each frame.
    if (std::exchange(_prevIsMoving, isMoving) != isMoving)
        PlayState(isMoving ? GetMoveStateName() : GetIdleStateName());

    // A move that starts within _arrivedDistance completes at the next late update, without a
    // step.
    if (!_onMoveComplete || CalcDistanceToDestination() > _arrivedDistance) return;
    // The field is emptied before the call, so a StartMove inside the callback does not see a
    // pending move.
    std::exchange(_onMoveComplete, nullptr)(*this);
    // A callback that was stored meanwhile goes with the one that ran.
    _onMoveComplete = nullptr;
}

NavAgent& NavMeshMoveController::agent() const {
    if (!_agentInternal) _agentInternal = Find<NavAgent>();
    return *_agentInternal;
}

} // namespace VavuroVero
