#pragma once

#include <functional>
#include <string_view>

#include "game/characters/controller.h"

namespace VavuroVero {

/// Moves a character, and keeps its animation in step with its pace and its load.
class MoveController : public Controller {
public:
    void Init(Stage& stage, Engine::Ref<Character> character) override;
    virtual bool IsMoving() const = 0;
    virtual void SetSpeed(float speed) = 0;

    /// Switches between the plain and the carrying form of standing or walking. Other states are left alone.
    void UpdateAnimation();
    std::string_view GetIdleStateName() const { return isCarrying() ? _stateCarryIdle : _stateIdle; }
    std::string_view GetMoveStateName() const { return isCarrying() ? _stateCarryMove : _stateMove; }

protected:
    void PlayState(std::string_view stateName) const;

private:
    static constexpr std::string_view _stateIdle = "Idle";
    static constexpr std::string_view _stateCarryIdle = "CarryIdle";
    static constexpr std::string_view _stateMove = "Move";
    static constexpr std::string_view _stateCarryMove = "CarryMove";

    bool isCarrying() const;
};

/// A mover that takes its character to a point.
class IMoveToDestination {
public:
    using Callback = std::function<void(IMoveToDestination&)>;

    virtual ~IMoveToDestination() = default;
    virtual void SetDestination(const Engine::Vector3& destination) = 0;
    /// A destination that cannot be stood on is nudged toward `optimizePosition`.
    virtual void SetDestinationWithOptimize(const Engine::Vector3& destination,
                                            const Engine::Vector3& optimizePosition) = 0;
    /// The callback, which may be null, comes once, on arrival.
    virtual void StartMove(Callback onMoveComplete, float arrivedDistance) = 0;
    virtual void Stop(bool clearEvent) = 0;
    virtual void Resume() = 0;
    /// Ends the move, and leaves the transform to others.
    virtual void Innactivate() = 0;
    virtual void Warp(const Engine::Vector3& position) = 0;

    void MoveTo(const Engine::Vector3& destination, float arrivedDistance, Callback onMoveComplete = nullptr) {
        SetDestination(destination);
        StartMove(std::move(onMoveComplete), arrivedDistance);
    }
};

} // namespace VavuroVero
