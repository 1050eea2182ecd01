/*
 * Slides the transform to the destination with a single tween, held in _tweener. StartMove
 * replaces that tween, Stop pauses it and Warp ends it.
 */
#include "game/characters/path_move_controller.h"

#include "engine/content/fields.h"

namespace VavuroVero {

using namespace Engine;

void PathMoveController::Describe(Fields<PathMoveController>& fields) {
    fields.Add("_speed", &PathMoveController::_speed);
}

void PathMoveController::StartMove(Callback onMoveComplete, float) {
    // Two live tweens would both write the position.
    _tweener.Kill();
    // Speed based, so _speed is units per second: 10 units at speed 5 take 2 seconds.
    _tweener = Tween::Move(transform(), _destination, _speed).SetSpeedBased().SetEase(Ease::Linear);
    if (onMoveComplete) _tweener.OnComplete([self = Ref(this), onMoveComplete] { onMoveComplete(*self); });
}

void PathMoveController::Stop(bool clearEvent) {
    _tweener.Pause();
    if (clearEvent) _tweener.OnComplete(nullptr);
}

void PathMoveController::Warp(const Vector3& position) {
    // A running tween would pull the transform back onto its line.
    Innactivate();
    transform().SetPosition(position);
}

} // namespace VavuroVero
