#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "game/buildings/building.h"
#include "game/characters/customer_type.h"
#include "game/resources/pile_overflow.h"
#include "game/resources/resource_receiver.h"
#include "game/staff/jobs.h"
#include "game/stage/records.h"

namespace VavuroVero {

class ActionSpot;
class IconPin;
class ResourceConsumeBuilding;
class StackCashRegisterBuilding;
class TextBalloon;

/// The settings of a counter, which a theme's template takes over.
class ReplacableStackCashRegisterBuilding : public ReplaceableBuilding<StackCashRegisterBuilding> {
public:
    /// A staged customer, for promotional footage.
    struct CustomerInfo {
        static void Describe(Engine::Fields<CustomerInfo>& fields);

        Engine::Ref<Character> characterPrefab;
        int requestAmount = 0;
    };

    static void Describe(Engine::Fields<ReplacableStackCashRegisterBuilding>& fields);

    void Build() override;
    void Replace(IReplaceableBuilding& building) override;

    CustomerType customerType() const { return _customerType; }
    int maxQueue() const { return static_cast<int>(_queueStartLocalPositions.size()); }
    float calcedAutoCheckoutInterval() const { return _calcedAutoCheckoutInterval; }
    /// Slot 0 is at the counter.
    Engine::Vector3 GetQueuePosition(int index) const;
    /// What the customer at the counter looks at.
    Engine::Vector3 GetQueueForwardPosition() const;

    /// Lengthens the queue by one slot, in a straight line.
    void AppendQueuePosition();
    void DrawGizmos() const;

protected:
    /// What it sells, and how many of each it holds.
    Amounts _required;
    CustomerType _customerType = CustomerType::Type0;
    std::vector<Engine::Vector3> _queueStartLocalPositions{{0, 0, 1.5f}};
    float _queueInterval = 5;
    /// Where customers appear, in the world.
    std::vector<Engine::Vector3> _queueStartPositions;
    int _minRequest = 1;
    /// One more than the largest order.
    int _maxRequest = 5;
    /// Starts with a full queue.
    bool _prewarm = false;
    std::vector<CustomerInfo> _specifiedCustomers;
    /// What one sold unit pays.
    Amounts _rewardResources;
    /// Multiplies the player's profits upgrade.
    int _rewardIncreaseRatio = 1;
    /// Seconds for each unit when the cashier is not the player.
    float _autoCheckoutInterval = 2;
    float _checkoutDistance = 0.5f;
    /// The place in the queue of the customer who picks up the phone.
    int _disturberOrder = 4;
    /// 0 or less for no disturbers.
    float _disturbInterval = 400;

    float _calcedAutoCheckoutInterval = 0;
};

/// The counter: it takes products in, keeps a queue, and sells while somebody stands in its cashier area.
class StackCashRegisterBuilding : public ReplacableStackCashRegisterBuilding,
                                  public IResourceReceiver,
                                  public IResourceReceiveEvent,
                                  public IStackProvideEvent,
                                  public IResourceRequire,
                                  public IStaffOperate {
public:
    using Data = CashRegisterData;
    enum class EndType { GoToExit, GoToConsume };

    /// However much a pile that never fills takes, only this many are objects on it: as many as a counter's pile holds.
    static constexpr int MostRewardObjects = 1200;
    enum class ConsumeSpotState { ExitOnly, Available, Full };

    /// A customer in the queue.
    struct Order {
        Engine::Ref<Character> customer;
        /// What it still wants, and what it has been given.
        Amounts request;
        Amounts progress;
    };

    static void Describe(Engine::Fields<StackCashRegisterBuilding>& fields);

    /// A served customer is leaving the counter; it has yet to pay.
    Engine::Event<Character&> onCheckoutCompleteEvent;

    void Init(Stage& stage) override;
    Engine::Ref<StackController> TryGetStackController() const override { return _resourceStackController; }
    void SetUpgradeData(const BuildingOptionData* option) override;
    Data GetData() const;

    const std::vector<Order>& queue() const { return _queue; }
    Engine::Vector3 GetCashierPosition() const;
    bool canCheckout() const;

    /// Arms the countdown to the next phone disturber; a negative time stands for its own interval.
    void StartDisturberTimer(float time);
    /// Chooses one now, if the queue is nearly full. It picks up the phone when the queue next moves.
    void SetDisturber();

    bool CanReceive(int resourceId) const override;
    void Receive(int resourceId) override { ReserveResource(resourceId); }
    Engine::Vector3 GetReceivePosition(IResource& resource) const override;
    void CompleteReceive(IResource& resource) override;
    bool TryStackResource(IResource& resource);

    bool IsRequired(int resourceId) const override { return _required.ContainsKey(resourceId); }
    Engine::Vector3 GetDestination() const override;
    int GetRoomFor(int resourceId) const override;
    bool ShouldOperate(const Character& staff) const override { return CanStaffOperate(staff); }
    bool CanStaffOperate(const Character& staff) const;
    bool ShouldAbortOperation() const override;

private:
    struct Seating {
        ConsumeSpotState state;
        Engine::Ref<ResourceConsumeBuilding> availableSpot;
    };

    void OnUpdate() override;
    Engine::Vector3 operatePosition() const override { return GetCashierPosition(); }

    void UpdateMaxStack();
    void UpdateIconPin();
    void Restore(const Data& data);
    void ReserveResource(int resourceId);

    // stack_cash_register_queue.cpp
    bool TrySpwanCharacter(bool placeQueuePosition);
    void MoveQueue();
    void OnArriveInQueue(Character& customer);
    void ResolveDisturber(bool isSuccess);

    // stack_cash_register_checkout.cpp
    void CheckCustomerV2();
    Engine::Routine CoCheckout();
    bool IsHandOverDue(const Character& customer) const;
    void HandOverOne();
    void Face(Character& customer) const;
    void Give(ResourceObject& item, Character& customer);
    void UpdateTextBalloon();
    void HideTextBalloon();
    Engine::Routine LeaveQueue();
    Seating GetConsumeSpotState() const;
    Engine::Routine CoSpwanRewardResources(int sum, float interval);
    /// The next unit of a payment waits as an id.
    bool IsRewardPileShowingAll() const;
    /// The hop onto the reward stack, or an empty handle when the unit was scattered on the floor.
    Tween::Handle PayOut(ResourceObject& unit);

    Engine::Ref<StackController> _resourceStackController;
    Engine::Ref<StackController> _rewardStackController;
    Engine::Ref<CharacterCountArea> _cashierArea;
    Engine::Ref<TextBalloon> _textBalloon;
    Engine::Ref<ActionSpot> _disturbActionSpot;
    EndType _queueEndType = EndType::GoToExit;

    /// Units promised to it, and those of them that have landed.
    Amounts _reserved;
    Amounts _current;
    std::vector<Order> _queue;
    float _nextQueueTime = 0;
    double _lastGiveTime = 0;
    size_t _customerCount = 0;
    /// Serves the first customer and sees it off.
    Engine::RoutineHandle _checkout;

    Engine::Ref<Character> _disturber;
    bool _disturberAppeared = false;
    float _disturberTimer = 0;
    Engine::Ref<Character> _cashierStaff;
    int _salePriceBonus = 0;
    Engine::Ref<IconPin> _iconPin;
    std::optional<Data> _initData;
    /// The payments beyond what the reward stack shows.
    PileOverflow _rewardOverflow{MostRewardObjects};
};

} // namespace VavuroVero
