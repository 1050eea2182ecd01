#pragma once

#include <optional>

#include "game/buildings/building.h"
#include "game/resources/pile_overflow.h"
#include "game/resources/resource.h"
#include "game/stage/records.h"

namespace VavuroVero {

class ActionSpot;
class ResourceConsumeBuilding;

/// The settings of a table, which a theme's template takes over.
class ReplacableResourceConsumeBuilding : public ReplaceableBuilding<ResourceConsumeBuilding> {
public:
    static void Describe(Engine::Fields<ReplacableResourceConsumeBuilding>& fields);

    void Init(Stage& stage) override;
    void Replace(IReplaceableBuilding& building) override;
    /// The garbage id that each eaten id leaves.
    const Quillmoor::SerializableDictionary<int, int>& gerbageResources() const { return _gerbageResources; }

protected:
    std::vector<int> _consumeResourceIds;
    /// Seconds for one item.
    float _consumeTime = 1;
    Quillmoor::SerializableDictionary<int, int> _gerbageResources;
    /// The tips for each eaten item.
    Amounts _rewardResources;
    /// `_consumeTime`, with upgrades.
    float _calcedConsumeTime = 0;
};

/// A table. It seats one group at a time, which eats once every seat is taken and leaves garbage and tips behind.
class ResourceConsumeBuilding : public ReplacableResourceConsumeBuilding,
                                public IResourcePickUpEvent,
                                public IResourceStack {
public:
    using Data = ConsumeData;
    enum class ConsumerState { Moving, Stacking, Sitting, Consuming };

    /// However many tips a table has, saved or left, only this many are objects on its stack: a tower some six metres
    /// high.
    static constexpr int MostTipObjects = 500;

    static void Describe(Engine::Fields<ResourceConsumeBuilding>& fields);

    void Init(Stage& stage) override;
    Engine::Ref<StackController> TryGetStackController() const override { return _stackController; }
    void SetUpgradeData(const BuildingOptionData* option) override;
    Data GetData() const;

    bool CanConsume(int id) const;
    /// The lowest free seat; none while garbage lies on the table or somebody sleeps at it.
    std::optional<int> CanReserve() const;
    /// Gives the seat's position, for the customer to walk to.
    std::optional<Engine::Vector3> TryReserve(Character& character);
    /// Chooses a seated customer to stay behind, asleep, when its group leaves.
    bool TrySetSleeper(ActionSpot& sleepActionSpot);
    /// One has been chosen, and has not woken yet.
    bool hasSleeper() const { return static_cast<bool>(_sleepCharacter); }
    bool IsStackResource(int resourceId) const override;
    /// The first of `gerbageResources`, if any.
    std::optional<int> firstGarbageId() const;

    void DrawGizmos() const;

private:
    /// Its index in `_consumers` is its seat.
    struct Consumer {
        Engine::Ref<Character> character;
        ConsumerState state = ConsumerState::Moving;
        double lastStackTime = 0;
    };

    void OnUpdate() override;

    void Consume();
    void CheckConsumer();
    void UpdateConsumer(size_t seat);
    void SitDown(size_t seat);
    void LeaveGarbage(std::span<const Consumer> group);
    void LeaveTips(std::span<const Consumer> group);
    /// A new item that hops from the customer onto the stack, where it can be picked up.
    Engine::Ref<ResourceObject> PutDown(int id, const Character& customer, StackController& stack);
    void FallAsleep();
    void WakeUp(bool isSuccess);
    Engine::Vector3 SeatPosition(size_t seat) const { return transform().TransformPoint(_consumePositions[seat]); }

    /// Holds the goods, and then the garbage.
    Engine::Ref<StackController> _stackController;
    /// The seats, in its own space.
    std::vector<Engine::Vector3> _consumePositions;
    std::vector<std::string> _consumeAnimationStateNames;
    Engine::Ref<StackController> _rewardStackController;

    float _nextConsumedTime = 0;
    std::vector<Consumer> _consumers;
    std::vector<int> _consumedResourceIds;
    /// Tips, saved or left, that are not on the stack yet.
    PileOverflow _tipOverflow{MostTipObjects};
    bool _hasSleepingCustomer = false;
    Engine::Ref<Character> _sleepCharacter;
    Engine::Ref<ActionSpot> _sleepActionSpot;
};

} // namespace VavuroVero
