#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/characters/controller.h"

namespace VavuroVero {

class Building;
class NavMeshMoveController;
class PickUpController;
class ResourceProvider;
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
    /// Where it stands, or where it is going to stand for its job.
    Engine::Vector3 standingPlace() const;
    void ShowLog(std::string_view text, std::string_view subject = {}) const;

private:
    /// Seconds of rest before each search, and after one that found nothing.
    static constexpr float _idleTime = 1;
    static constexpr float _sleepTime = 3;
    /// Seconds that a picker stays at a building.
    static constexpr float _timeOut = 3;
    /// How far apart staff stand who work at one building: two bodies and a little air.
    static constexpr float _spacing = 0.75f;
    /// How far from a pile a picker may stand and still reach across to it.
    static constexpr float _pickReach = 1.1f;
    /// Seconds for the walk to a load or a receiver: one that takes longer would never arrive.
    static constexpr float _walkPatience = 20;
    /// Seconds for which a receiver may take nothing before the carrier goes on to other work with its load: all the
    /// staff could otherwise stand at a full counter for good, while the tables that keep it from selling wait.
    static constexpr float _carryPatience = 10;

    void OnUpdate() override;

    /// A job's item and where to stand for it.
    struct Job {
        int resourceId;
        Engine::Vector3 point;
    };

    void UpdatePick();
    void UpdateCarry();
    void UpdatePutBack();
    void FaceDestination();

    void StartIdle();
    void SearchJob();
    /// What the building offers to pick up, whatever the staff member holds; false for nothing. (No optional: in the
    /// loop over the buildings, the checker of optional access can take minutes over one.)
    bool PickOffer(Building& building, Job& offer) const;
    bool TryStartOperate(Building& building);
    bool TryStartCarry();
    /// Takes what it holds back to a building that offers such items.
    bool TryStartPutBack(int resourceId);
    /// Goes on to other work with what it holds.
    void GiveUpCarry();
    /// Sets off for a job.
    void Start(ActionState state, Building& building, const Job& job, bool isPuttingBack = false);
    /// The nearest place to the job's point from which it can do the job and where nobody else stands or is going to.
    Engine::Vector3 FreePlace(ActionState state, const Building& building, const Engine::Vector3& point) const;
    /// The origin when nobody stands there or is going to, else the nearest such place around it that passes the test.
    Engine::Vector3 FreePlaceNear(const Engine::Vector3& origin,
                                  const std::function<bool(const Engine::Vector3&)>& canWorkFrom) const;
    void SetDestination(Engine::Ref<Building> building, int resourceId);

    bool May(AvailibleAction action) const;
    bool MayTake(int resourceId) const;
    std::vector<Engine::Ref<Building>> Candidates() const;
    /// How many items of that id it carries; of the current job's id by default.
    int jobLoad() const { return LoadOf(_destinationResourceId); }
    int LoadOf(int resourceId) const;
    /// The most items of that id that a building which needs them has room for now; a trash can has room for all
    /// garbage.
    int RoomFor(int resourceId) const;
    /// Whether its stack, which holds one id at a time, has room for that id.
    bool HasHandsFreeFor(int resourceId) const;

    /// Flags; with none it does nothing at all.
    AvailibleAction _availibleAction{-1};
    /// Otherwise the nearest building is asked first.
    bool _setRandomTarget = false;
    bool _showActionLog = false;

    Engine::Ref<NavMeshMoveController> _navMeshMoveController;
    Engine::Ref<StackController> _stackController;
    Engine::Ref<PickUpController> _pickUpController;
    Engine::Ref<ResourceProvider> _resourceProvider;
    ActionState _actionState = ActionState::Idle;
    Engine::Ref<Building> _destinationBuilding;
    /// The id of the current job, which a carry takes to a building that needs it; -1 for none or for operating.
    int _destinationResourceId = 0;
    float _timer = 0;
    /// `jobLoad` when `_timer` was last set.
    int _loadCount = 0;
    /// The carry takes its load back to where it was picked up, not to a building that needs it.
    bool _isPuttingBack = false;
    bool _hasArrived = false;
    /// Where it is going to stand for its job.
    Engine::Vector3 _place;
};

} // namespace VavuroVero
