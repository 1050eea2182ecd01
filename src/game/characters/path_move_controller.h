/*
 * Maps the point-to-point interface onto a tween. The arrival distance is ignored, so a move
 * completes at the destination itself. It plays no animation states of its own.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/characters/move_controller.h"

namespace VavuroVero {

/// The mover of cars: a straight line at an even speed.
class PathMoveController final : public MoveController, public IMoveToDestination {
public:
    static void Describe(Engine::Fields<PathMoveController>& fields);

    bool IsMoving() const override { return _tweener.isPlaying(); }
    /// For the next move.
    void SetSpeed(float speed) override { _speed = speed; }

    // A running tween keeps its old end point; the new one counts from the next StartMove.
    void SetDestination(const Engine::Vector3& destination) override { _destination = destination; }
    // The hint goes unused, as a tween can end at any point.
    void SetDestinationWithOptimize(const Engine::Vector3& destination, const Engine::Vector3&) override {
        _destination = destination;
    }
    void StartMove(Callback onMoveComplete, float arrivedDistance) override;
    void Stop(bool clearEvent) override;
    // Continues the tween that Stop paused, from where it stands.
    void Resume() override { _tweener.Play(); }
    void Innactivate() override { _tweener.Kill(); }
    void Warp(const Engine::Vector3& position) override;

private:
    float _speed = 0;
    Tween::Handle _tweener;
    Engine::Vector3 _destination;
};

} // namespace VavuroVero
