/*
 * Fills the queue, moves it up and runs the customer who blocks it with a phone call. A customer's
 * index in _queue is its slot, so whoever erases an entry has to call MoveQueue afterwards.
 * SetDisturber merely marks a customer; the next MoveQueue sends it to its slot with a callback,
 * OnArriveInQueue starts the call there, and ResolveDisturber ends it and lets the queue move
 * again.
 */
#include <utility>

#include "engine/core/log.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/disturbance.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/characters/character.h"
#include "game/characters/move_controller.h"
#include "game/stage/stage.h"
#include "utils/random.h"

namespace VavuroVero {

using namespace Engine;

namespace {

constexpr Disturbance Phone{"Phone", "TalkOnThePhone"};
// Has to stay below _checkoutDistance, 0.5 by default, or a customer could halt too far from slot
// 0 to be served.
constexpr float SlotArrivalDistance = 0.25f;

} // namespace

// Adds one customer, either on its slot or walking in from a random start. It refuses when the
// queue is full and also from the moment a disturber is marked.
bool StackCashRegisterBuilding::TrySpwanCharacter(bool placeQueuePosition) {
    if (std::ssize(_queue) >= maxQueue() || _disturber) return false;
    if (_queueStartPositions.empty()) {
        Log::Error("{} has no _queueStartPositions, so no customer can come.", name());
        return false;
    }

    const int randomSize = Random::Range(_minRequest, _maxRequest);
    // The stage's request goes before the random one, and a specified customer's amount replaces
    // both. The upper bound is exclusive: 1 and 5 give 1 to 4.
    int size = _stage->TryGetCashRegisterCustomerRequest(*this).value_or(randomSize);
    Order order;
    if (_customerCount < _specifiedCustomers.size() && _specifiedCustomers[_customerCount].characterPrefab) {
        order.customer = _stage->SpawnCharacter(_specifiedCustomers[_customerCount].characterPrefab);
        size = _specifiedCustomers[_customerCount].requestAmount;
    } else {
        order.customer = _stage->TrySpwanCustomer(_customerType);
    }
    if (!order.customer) return false;

    const Vector3 start = Utils::GetRandom(_queueStartPositions);
    for (const auto& [id, most] : _required) {
        // The size applies to each product, so 3 with two products means 6 units. Progress gets
        // its zero entries even when nothing is requested.
        if (size > 0) order.request.Add(id, size);
        order.progress.Add(id, 0);
    }
    const Vector3 slot = GetQueuePosition(static_cast<int>(_queue.size()));
    Character& customer = *_queue.emplace_back(std::move(order)).customer;
    if (const auto mover = customer.TryGetMoveToDestination()) {
        mover->Warp(placeQueuePosition ? slot : start);
        if (!placeQueuePosition) mover->MoveTo(slot, SlotArrivalDistance);
    } else {
        customer.transform().SetPosition(placeQueuePosition ? slot : start);
    }
    // Counted only on success, so a specified customer that failed to spawn is tried again.
    ++_customerCount;
    return true;
}

void StackCashRegisterBuilding::MoveQueue() {
    for (int index = 0; index < std::ssize(_queue); ++index) {
        const Ref<Character> customer = _queue[index].customer;
        // Those behind the phoning customer stay where they are too.
        if (_disturberAppeared && customer == _disturber) return;
        const auto mover = customer->TryGetMoveToDestination();
        if (!mover) continue;
        // One who is still walking in simply gets a new slot.
        mover->Stop(true);
        mover->MoveTo(GetQueuePosition(index), SlotArrivalDistance,
                      [self = Ref(this), customer](IMoveToDestination&) { self->OnArriveInQueue(*customer); });
    }
}

void StackCashRegisterBuilding::OnArriveInQueue(Character& customer) {
    // MoveQueue gives this callback to everybody it moves; only the marked customer may go on, and
    // only once.
    if (_disturberAppeared || _disturber != &customer) return;
    _disturberAppeared = true;
    // Coming to a halt afterwards would put it back into its standing pose.
    customer.TryGetMoveToDestination()->Stop(false);
    Phone.Start(customer, *_disturbActionSpot,
                [self = Ref(this)](bool isSuccess) { self->ResolveDisturber(isSuccess); });
}

void StackCashRegisterBuilding::StartDisturberTimer(float time) {
    // With an interval of 400, -1 arms 400 and 0 arms 0. An interval of 0 or less leaves the timer
    // alone.
    if (_disturbInterval > 0) _disturberTimer = time < 0 ? _disturbInterval : time;
}

void StackCashRegisterBuilding::SetDisturber() {
    if (_disturber) return;
    if (!_disturbActionSpot) {
        Log::Warning(
            "_disturbActionSpotが設定されていません。邪魔な人が現れないようにしたい場合は_disturbIntervalを-"
            "1に設定してください");
    } else if (_disturberOrder <= 0) {
        Log::Error("_disturberOrderを1以上にしてください: {}", _disturberOrder);
    } else if (_disturberOrder >= maxQueue()) {
        // With 8 slots and order 4 it takes max(7, 5) = 7 customers; with 5 slots, max(4, 5) = 5,
        // which guarantees that index 4 exists.
        Log::Error("_disturberOrderを待機列の数より小さいように設定してください。待機列の数： {}", maxQueue());
    } else if (std::ssize(_queue) >= std::max(maxQueue() - 1, _disturberOrder + 1)) {
        _disturber = _queue[_disturberOrder].customer;
    }
}

void StackCashRegisterBuilding::ResolveDisturber(bool isSuccess) {
    if (const auto disturber = std::exchange(_disturber, nullptr)) Phone.Resolve(*_stage, *disturber, isSuccess);
    // Must be cleared, or OnArriveInQueue would turn away the next disturber.
    _disturberAppeared = false;
    _disturberTimer = _disturbInterval;
    MoveQueue();
}

} // namespace VavuroVero
