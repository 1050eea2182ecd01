/*
 * Serves the customer at the front of the queue, takes its payment and sends it to a table or the
 * exit. CheckCustomerV2 starts CoCheckout when none is running; that routine waits until the
 * customer is at slot 0, hands units over one at a time and then runs LeaveQueue, which pays out
 * before it takes the customer off the queue. Until that erase, _queue.front() is the customer
 * being served, and the routines here rely on it. _current and _reserved drop together with each
 * unit handed over.
 */
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/character_count_area.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/characters/character.h"
#include "game/characters/move_controller.h"
#include "game/hud/text_balloon.h"
#include "game/resources/resource_object.h"
#include "game/resources/resting_items.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"
#include "utils/random.h"

namespace VavuroVero {

using namespace Engine;

void StackCashRegisterBuilding::CheckCustomerV2() {
    // A checkout that is still running blocks a second one, which would serve the same front
    // customer twice.
    if (!_checkout && !_queue.empty()) _checkout = Run(CoCheckout());
}

Routine StackCashRegisterBuilding::CoCheckout() {
    HideTextBalloon();
    const Ref<Character> customer = _queue.front().customer;
    const Vector3 slot = GetQueuePosition(0);
    const auto isAtCounter = [&] { return glm::distance(customer->transform().position(), slot) < _checkoutDistance; };
    co_await Until(isAtCounter);

    if (_textBalloon) _textBalloon->Appear();
    UpdateTextBalloon();
    // One who is pushed away from the counter counts as served, and pays for what it has.
    while (isAtCounter()) {
        Face(*customer);
        if (IsHandOverDue(*customer)) {
            // Tested only when the next unit is due, so the customer stays one more interval after
            // its last unit: with an interval of 2, units at 0 and 2 seconds mean leaving at 4.
            if (_queue.front().request.empty()) break;
            HandOverOne();
            // Set even if nothing in stock matched, so the next try comes a full interval later.
            _lastGiveTime = Time::time();
        }
        co_await NextFrame();
    }
    co_await LeaveQueue();
}

void StackCashRegisterBuilding::Face(Character& customer) const {
    customer.transform().SetForward(Math::Flattened(GetQueueForwardPosition() - customer.transform().position()));
}

// A player in the cashier area sets the pace by the customer's stackInterval, doubled: 0.1 gives a
// unit every 0.2 seconds. Anybody else works at _calcedAutoCheckoutInterval.
bool StackCashRegisterBuilding::IsHandOverDue(const Character& customer) const {
    const float interval = _cashierArea->IsInPlayer() ? 2 * customer.stackInterval() : _calcedAutoCheckoutInterval;
    return canCheckout() && Time::time() >= _lastGiveTime + interval;
}

// Takes the first requested product that is in stock, so one that has run out does not hold back
// the others. An entry that reaches zero is removed, which is why an empty request means fully
// served: 2 of an id become 1, then the entry goes. With nothing in stock it changes nothing.
void StackCashRegisterBuilding::HandOverOne() {
    auto& [customer, request, progress] = _queue.front();
    const auto wanted =
        std::ranges::find_if(request, [&](const auto& entry) { return AmountOf(_current, entry.key) > 0; });
    if (wanted == request.end()) return;

    const int id = wanted->key;
    AddAmount(_current, id, -1);
    AddAmount(_reserved, id, -1);
    // The counts decide the sale. The unit enters progress, and is paid for, whether or not the
    // stack finds an object for it.
    if (const auto found = _resourceStackController->TryGetResourceFromTop(id)) {
        _resourceStackController->Consume(*found->resourceObject);
        Give(*found->resourceObject, *customer);
    }
    AddAmount(progress, id, 1);
    if (--request.at(id) <= 0) request.Remove(id);
    UpdateTextBalloon();
}

// The item hops onto the customer's stack or, if it has none, flies to the customer and is hidden
// on arrival. Only the first path raises onProvideStackCompleteEvent, and only once the hop has
// ended.
void StackCashRegisterBuilding::Give(ResourceObject& item, Character& customer) {
    const Ref<StackableObject> stackable = item.TryGetStackableObject();
    if (const auto stack = customer.TryGetStackController()) {
        // A customer carries all that it has bought, however much and of however many kinds.
        stack->RemoveCustomStackCheck();
        stack->TryStackWithHop(item, Capacity::Ignore).SetTarget(this).OnComplete([this, stackable] {
            onProvideStackCompleteEvent(*stackable);
        });
    } else {
        stackable->PlayStack(customer.transform().position() + Vector3(0, 0.5f, 0), 2, 0.1f)
            .OnComplete([sold = Ref(item)] { sold->Hide(); });
    }
}

void StackCashRegisterBuilding::UpdateTextBalloon() {
    if (!_textBalloon) return;
    _textBalloon->CollectLabelWithIcon();
    // HandOverOne calls this after each unit, so the balloon goes as soon as the last one is
    // handed over.
    if (_queue.empty() || _queue.front().request.empty()) return HideTextBalloon();
    for (const auto& [id, count] : _queue.front().request) {
        _textBalloon->SetLabelWithIcon(_stage->LoadResourceIcon(id), std::to_string(count));
    }
}

void StackCashRegisterBuilding::HideTextBalloon() {
    if (_textBalloon) _textBalloon->Hide();
}

// The customer pays first, then waits for a seat while still at the front, and only then is
// erased. While the suitable tables are full it keeps slot 0, and nobody behind it is served.
Routine StackCashRegisterBuilding::LeaveQueue() {
    const Ref<Character> customer = _queue.front().customer;
    onCheckoutCompleteEvent(*customer);
    Face(*customer);
    // Payment follows progress, not the original order: one who leaves with 3 of 5 units pays for
    // 3.
    co_await CoSpwanRewardResources(TotalOf(_queue.front().progress), customer->stackInterval());

    const auto hasSomewhereToGo = [this] { return GetConsumeSpotState().state != ConsumeSpotState::Full; };
    if (!hasSomewhereToGo() && _textBalloon) {
        _textBalloon->Appear();
        _textBalloon->SetText("No Seat");
    }
    co_await Until(hasSomewhereToGo);

    // Asked again because the wait yields no table. For ExitOnly this is empty, and the customer
    // goes to the exit.
    const auto table = GetConsumeSpotState().availableSpot;
    _queue.erase(_queue.begin());
    if (customer == _disturber) {
        // It was served before it could disturb; holding on to it would stop new customers for good.
        _disturbActionSpot->Hide();
        // This moves the queue itself, hence no MoveQueue on this branch.
        ResolveDisturber(false);
    } else {
        MoveQueue();
    }
    HideTextBalloon();

    const auto mover = customer->TryGetMoveToDestination();
    if (mover) mover->Stop(true);
    if (const auto seat = table ? table->TryReserve(*customer) : std::nullopt) {
        if (mover) mover->MoveTo(*seat, 0.25f);
    } else {
        if (_queueEndType == EndType::GoToConsume)
            Log::Info("消費できるスポットが用意されてないため、持ち帰るしかないみたいです");
        _stage->SendToExit(*customer, _customerType);
    }
}

// A table counts only if it can consume all products in _required. Full needs at least one such
// table and none free; without any such table the result stays ExitOnly, so customers leave
// instead of waiting for a seat that cannot come.
StackCashRegisterBuilding::Seating StackCashRegisterBuilding::GetConsumeSpotState() const {
    Seating seating{ConsumeSpotState::ExitOnly, nullptr};
    if (_queueEndType == EndType::GoToExit) return seating;
    for (const auto& table : _stage->GetResourceConsumeSpots()) {
        if (!std::ranges::all_of(_required, [&](const auto& sold) { return table->CanConsume(sold.key); })) continue;
        if (table->CanReserve()) return {ConsumeSpotState::Available, table};
        seating.state = ConsumeSpotState::Full;
    }
    return seating;
}

// Spreads each reward over roughly a second. An interval of 0.25 gives 4 batches, so 10 units go
// out as 3, 3, 2, 2, while 3 units need just three batches of one.
Routine StackCashRegisterBuilding::CoSpwanRewardResources(int sum, float interval) {
    std::vector<std::pair<Ref<ResourceObject>, unsigned>> units;
    Tween::Handle lastHop;
    const int batches = Math::Clamp(Math::CeilToInt(1 / interval), 1, 1000);
    for (const auto [id, count] : _rewardResources) {
        // The bonus is for money alone and counts for each sold unit: a count of 5,
        // profitsUpAmount 2, ratio 3 and price bonus 1 make 12, or 48 for 4 units.
        const int bonus =
            id == Const::MoneyResourceID ? _stage->profitsUpAmount() * _rewardIncreaseRatio + _salePriceBonus : 0;
        const int amount = SaturatingProduct(count + bonus, sum);
        for (int batch = 0; batch < std::min(batches, amount); ++batch) {
            for (int left = amount / batches + (batch < amount % batches ? 1 : 0); left > 0; --left) {
                if (IsRewardPileShowingAll()) {
                    _rewardOverflow.Add(id);
                    continue;
                }
                const auto unit = _stage->GetResourceObject(id);
                // Ends this batch only; the next one asks for objects again.
                if (!unit) break;
                // The count is noted now so that the loop at the end can tell whether the object
                // has been put away and reused since.
                units.emplace_back(unit, unit->gameObject().deactivationCount());
                // A scattered unit returns an empty handle, which must not replace the last real
                // hop to wait for.
                if (const Tween::Handle hop = PayOut(*unit)) lastHop = hop;
            }
            co_await Seconds(interval);
        }
    }
    co_await lastHop;
    co_await Seconds(0.25f);

    for (const auto& [unit, deactivationCount] : units) {
        // A scattered unit may be on its way to a wallet by now, or in use again: offering it would pay it twice.
        // One that came to rest may have been set aside, and its object destroyed.
        if (!unit) continue;
        const auto stackable = unit->TryGetStackableObject();
        const bool isOnStack = stackable && stackable->isStacked() && stackable->stacker() == _rewardStackController;
        if (unit->gameObject().deactivationCount() == deactivationCount && (isOnStack || unit->isLoose())) {
            unit->ToPickableAfterStacked(_rewardStackController);
        }
    }
}

// False without a reward stack, so that PayOut still runs and scatters the unit.
bool StackCashRegisterBuilding::IsRewardPileShowingAll() const {
    // A pile that is full scatters what comes next; one that never fills keeps it as an id once it shows all it may.
    return _rewardStackController && !_rewardStackController->IsMaxStack() &&
           _rewardOverflow.IsFull(*_rewardStackController);
}

Tween::Handle StackCashRegisterBuilding::PayOut(ResourceObject& unit) {
    const Vector3 ground = Math::Flattened(GetQueuePosition(0));
    unit.transform().SetPosition(ground + Axis::Up);
    if (_rewardStackController) {
        // An empty sequence means that the stack did not take the unit, which then lands on the
        // floor.
        if (const Tween::Sequence hop = _rewardStackController->TryStackWithHop(unit)) return hop;
    }

    const Vector3 offset = Utils::RandomVector3WithMinus({1, 1, 1});
    unit.transform().SetPosition(ground + Vector3(0, 2, 0) + offset);
    if (const auto body = unit.Find<Body>()) body->AddForce(Math::Normalized(offset) * Random::Range(100.0f, 200.0f));
    unit.SetPickableWithDelay(false, true, 0.5f);
    _stage->restingItems().Watch(unit);
    return {};
}

} // namespace VavuroVero
