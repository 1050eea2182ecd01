#pragma once

#include <optional>

#include "engine/animation/animator_id.h"
#include "game/resources/resource.h"
#include "game/stage/records.h"
#include "toolkit/components/qm_behaviour.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace VavuroVero {

class Controller;
class IMoveToDestination;
class ManualMoveController;
class MoveController;
class NavMeshMoveController;
class PickableObject;
class StackController;
class StaffController;
class Stage;

/// The player, a staff member or a customer; its controllers decide which.
class Character final : public Quillmoor::QmBehaviour, public IResourceWithAmountKeeper {
public:
    using Data = CharacterData;
    /// `Collect` puts an item into the wallet instead of onto the stack.
    enum class PickUpHandlerType { None, Collect };

    /// Where money leaves and reaches a character.
    static constexpr Engine::Vector3 ChestOffset{0, 0.75f, 0};

    static void Describe(Engine::Fields<Character>& fields);

    /// With a record, that holds the wallet.
    void Init(Stage& stage, std::shared_ptr<Data> data);
    void OnRemoveFromStage();

    bool IsPlayer() const { return static_cast<bool>(_manualMoveController); }
    bool IsStaff() const { return static_cast<bool>(_staffController); }
    bool IsCustomer() const { return _navMeshMoveController && !_staffController; }
    /// The tick of its hand-overs, in seconds.
    float stackInterval() const { return _stackInterval; }

    const Amounts& GetResourcesWithAmount() const override { return _data->resourceWithAmounts; }
    int GetResourceAmount(int id) const { return AmountOf(_data->resourceWithAmounts, id); }
    void AddResource(int id, int amount);
    /// Takes what there is, up to the amount.
    void ConsumeResource(int id, int amount) override;
    /// Takes all of the amount or nothing. An id that the wallet has never held fails even for 0.
    bool TryConsumeResource(int id, int amount);
    /// Units that it has collected and that have yet to reach the wallet.
    const Amounts& incomingResources() const { return _incomingResources; }
    /// Refreshes the HUD.
    void UpdateResource();

    std::span<const Engine::Ref<IResource>> GetStackedResources() const;
    /// Takes the item if it is one that goes into the wallet.
    bool HandlePickUp(PickUpController& pickUpper, PickableObject& pickableObject);
    /// A character carries one kind of item at a time.
    static bool CheckStackable(StackController& stackController, StackableObject& stackableObject);

    void SetSpeed(float speed);
    void SetTemporarySpeed(int ratioPercent);
    void ResetSpeed() { SetSpeed(_originSpeed); }
    void SetCapacity(int capacity);
    void SetTemporaryCapacity(int ratioPercent);
    void ResetCapacity() { SetCapacity(_originCapacity); }
    void SetSpeedEquipment(bool isEnabled);
    void SetCapacityEquipment(bool isEnabled);

    /// From now on it stands where it is put, and neither carries nor picks up.
    void ToCashier();
    void DisableController(Engine::Ref<Controller> controller);
    bool IsMoving() const;

    void PlayAnimationState(std::string_view stateName);
    void CrossFadeAnimationState(std::string_view stateName, float normalizedTransitionDuration);
    void SetAnimationBool(std::string_view paramName, bool value);
    std::optional<Engine::AnimatorStateInfo> TryGetCurrentAnimationStateInfo() const;

    Engine::Ref<NavMeshMoveController> TryGetNavMeshMoveController() const { return _navMeshMoveController; }
    Engine::Ref<ManualMoveController> TryGetManualMoveController() const { return _manualMoveController; }
    Engine::Ref<MoveController> TryGetMoveController() const;
    Engine::Ref<IMoveToDestination> TryGetMoveToDestination() const { return _moveToDestination; }
    Engine::Ref<StaffController> TryGetStaffController() const { return _staffController; }
    Engine::Ref<StackController> TryGetStackController() const { return _stackController; }
    Engine::Ref<PickUpController> TryGetPickUpController() const { return _pickUpController; }
    template <class T>
    Engine::Ref<T> TryGetController() {
        return ReturnOrGetChildren<T>();
    }
    Engine::Ref<Engine::Collider> collider() const { return _collider(); }

private:
    /// A controller, and its switches as they were first seen.
    struct KnownController {
        Engine::Ref<Controller> controller;
        bool isEnabled;
        bool isActive;
    };

    void OnCreate() override;
    void GatherControllers();
    void SortController(const Engine::Ref<Controller>& controller);
    void SetLayerByRole();

    float _stackInterval = 0.1f;
    Quillmoor::SerializableDictionary<int, PickUpHandlerType> _pickUpHandlerTypes;
    /// Shown while a boost runs.
    std::vector<Engine::Ref<Engine::SceneObject>> _speedEquipment;
    std::vector<Engine::Ref<Engine::SceneObject>> _capacityEquipment;

    Engine::Ref<Stage> _stage;
    std::shared_ptr<Data> _data = std::make_shared<Data>();
    Amounts _incomingResources;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<KnownController> _controllers;
    Engine::Ref<ManualMoveController> _manualMoveController;
    Engine::Ref<NavMeshMoveController> _navMeshMoveController;
    Engine::Ref<IMoveToDestination> _moveToDestination;
    Engine::Ref<StackController> _stackController;
    Engine::Ref<PickUpController> _pickUpController;
    Engine::Ref<StaffController> _staffController;
    float _originSpeed = 0;
    int _originCapacity = 0;
};

/// Whether the collider is the player's own, as opposed to one of the player's trigger areas or anybody else's.
bool IsPlayersCollider(const Engine::Collider& collider);

} // namespace VavuroVero
