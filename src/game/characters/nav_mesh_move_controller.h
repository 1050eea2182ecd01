/*
 * Joins the animation side of MoveController with the point-to-point interface, on top of a
 * navigation agent. Setting a destination only stores it; the agent learns of it in StartMove.
 * Speed and priority go straight to the agent and are not kept here.
 */
#pragma once

#include "game/characters/move_controller.h"

namespace Engine {
class NavAgent;
} // namespace Engine

namespace VavuroVero {

/// The mover of customers and staff: it walks a navigation agent.
class NavMeshMoveController final : public MoveController, public IMoveToDestination {
public:
    static void Describe(Engine::Fields<NavMeshMoveController>& fields);

    bool IsMoving() const override;
    void SetSpeed(float speed) override;
    void SetPriority(int priority);

    void SetDestination(const Engine::Vector3& destination) override { _destination = destination; }
    void SetDestinationWithOptimize(const Engine::Vector3& destination,
                                    const Engine::Vector3& optimizePosition) override;
    void StartMove(Callback onMoveComplete, float arrivedDistance) override;
    void Stop(bool clearEvent) override;
    void Resume() override;
    void Innactivate() override;
    void Warp(const Engine::Vector3& position) override;

    bool IsStopped() const;
    bool IsMoveComplete() const;
    // Measured in a straight line, not along the path, so a walker behind a thin wall can count as
    // near.
    float CalcDistanceToDestination() const { return glm::distance(transform().position(), _destination); }
    void Dump() const;

private:
    // A walker that is enabled again starts as standing, so its first movement plays the move
    // state.
    void OnEnable() override { _prevIsMoving = false; }
    void OnLateUpdate() override;
    Engine::NavAgent& agent() const;

    Engine::Vector3 _destination;
    /// Compared with the squared speed.
    float _stoppingSpeed = 0.1f;
    // Mutable because const queries such as IsMoving fill it on first use.
    mutable Engine::Ref<Engine::NavAgent> _agentInternal;
    bool _prevIsMoving = false;
    float _arrivedDistance = 0;
    Callback _onMoveComplete;
};

} // namespace VavuroVero
