#pragma once

#include <optional>
#include <string_view>

#include "game/characters/controller.h"

namespace VavuroVero {

class Building;
class NavMeshMoveController;
class PickUpController;
class StackController;

/// A staff member's mind: rest a moment, take the first job that a building offers, do it, and start over. It only
/// chooses where to stand; the pick-up controller and the provider move the items.
class StaffController final : public Controller {
public:
    enum class ActionState { Idle, Pick, Carry, Operate, Sleep };
    enum class AvailibleAction { CarryMaterial = 1, CarryProduct = 2, Operate = 4, CarryGarbage = 8 };

    static void Describe(Engine::Fields<StaffController>& fields);

    void Init(Stage& stage, Engine::Ref<Character> character) override;
    void SetParameter(float speed, int capacity);
    void SetMovePriority(int priority);
    ActionState actionState() const { return _actionState; }
    void ShowLog(std::string_view text, std::string_view subject = {}) const;

private:
    /// Seconds of rest before each search, and after one that found nothing.
    static constexpr float _idleTime = 1;
    static constexpr float _sleepTime = 3;
    /// Seconds that a picker stays at a building.
    static constexpr float _timeOut = 3;
    /// Seconds for which a delivery may make no headway once it is there, and for the walk to a load or a receiver.
    static constexpr float _carryPatience = 5;
    static constexpr float _walkPatience = 20;

    void OnUpdate() override;

    void UpdatePick();
    void UpdateCarry();
    void FaceDestination();

    void StartIdle();
    void SearchJob();
    bool TryStartPick(Building& building);
    bool TryStartOperate(Building& building);
    bool TryStartCarry();
    bool TryStartDiscard();
    /// Sets off for a job.
    void Start(ActionState state, Building& building, int resourceId, const Engine::Vector3& point);
    void SetDestination(Engine::Ref<Building> building, int resourceId);

    bool May(AvailibleAction action) const;
    bool MayTake(int resourceId) const;
    std::vector<Engine::Ref<Building>> Candidates() const;
    /// What it carries.
    std::optional<int> loadId() const;

    /// Flags; with none it does nothing at all.
    AvailibleAction _availibleAction{-1};
    /// Otherwise the nearest building is asked first.
    bool _setRandomTarget = false;
    bool _showActionLog = false;

    Engine::Ref<NavMeshMoveController> _navMeshMoveController;
    Engine::Ref<StackController> _stackController;
    Engine::Ref<PickUpController> _pickUpController;
    ActionState _actionState = ActionState::Idle;
    Engine::Ref<Building> _destinationBuilding;
    float _timer = 0;
    /// The size of the load when `_timer` was last set.
    int _loadCount = 0;
    /// Its last delivery got nowhere, so the next search passes over receivers that are full.
    bool _hasGivenUp = false;
};

} // namespace VavuroVero
