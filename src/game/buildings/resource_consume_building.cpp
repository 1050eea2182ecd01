/*
 * Runs a table through one group's visit after another. TryReserve hands out seats; each customer
 * then walks up, unloads what it carries onto the shared stack, hops onto its seat and waits.
 * OnUpdate eats the goods at a fixed pace and moves the customers through their states. When the
 * goods are gone and everybody is seated, the group leaves, and the list of eaten ids decides the
 * garbage and the tips. One customer may stay behind asleep, which keeps the table closed until it
 * wakes.
 */
#include "game/buildings/resource_consume_building.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/disturbance.h"
#include "game/characters/character.h"
#include "game/characters/move_controller.h"
#include "game/resources/resource_object.h"
#include "game/resources/resting_items.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"
#include "game/upgrades/building_upgrade_data.h"
#include "utils/random.h"

namespace VavuroVero {

using namespace Engine;

namespace {

constexpr Disturbance Sleeping{"Sleeping", "SittingSleep"};

} // namespace

void ReplacableResourceConsumeBuilding::Describe(Fields<ReplacableResourceConsumeBuilding>& fields) {
    fields.Add("_id", &ReplacableResourceConsumeBuilding::_id);
    fields.Add("_consumeResourceIds", &ReplacableResourceConsumeBuilding::_consumeResourceIds);
    fields.Add("_consumeTime", &ReplacableResourceConsumeBuilding::_consumeTime);
    fields.Add("_gerbageResources", &ReplacableResourceConsumeBuilding::_gerbageResources);
    fields.Add("_rewardResources", &ReplacableResourceConsumeBuilding::_rewardResources);
}

void ReplacableResourceConsumeBuilding::Init(Stage& stage) {
    Building::Init(stage);
    _calcedConsumeTime = _consumeTime;
}

void ReplacableResourceConsumeBuilding::Replace(IReplaceableBuilding& building) {
    TakeSettings<ReplacableResourceConsumeBuilding>(building);
}

void ResourceConsumeBuilding::Describe(Fields<ResourceConsumeBuilding>& fields) {
    fields.Inherit<ReplacableResourceConsumeBuilding>();
    fields.Add("_stackController", &ResourceConsumeBuilding::_stackController);
    fields.Add("_consumePositions", &ResourceConsumeBuilding::_consumePositions);
    fields.Add("_consumeAnimationStateNames", &ResourceConsumeBuilding::_consumeAnimationStateNames);
    fields.Add("_rewardStackController", &ResourceConsumeBuilding::_rewardStackController);
}

void ResourceConsumeBuilding::Init(Stage& stage) {
    ReplacableResourceConsumeBuilding::Init(stage);
    _nextConsumedTime = _consumeTime;
    if (_rewardStackController) _rewardStackController->DrawTogether();
    // Saved tips are queued rather than stacked here, and OnUpdate moves them onto the stack. The
    // queue is filled only where a reward stack exists, here and in LeaveTips, which is why
    // OnUpdate may use that stack without a test.
    if (const auto data = stage.TryGetData(*this); data && _rewardStackController) {
        _tipOverflow.Add(data->rewardResourceIds);
        _tipOverflow.Add(data->waitingRewardResources);
    }
    // Customers may be sent to a table that is still growing, so it does not wait for its build to end.
    SetEnabled(true);
}

void ResourceConsumeBuilding::SetUpgradeData(const BuildingOptionData* option) {
    if (!option) {
        _calcedConsumeTime = _consumeTime;
        return;
    }
    for (const BuildingUpgradeParameter& parameter : option->upgradeParameters) {
        if (parameter.upgradeType == BuildingUpgradeType::SpeedPercent) {
            // Worked out from the base time and not from the present one, so applying an option
            // twice does not shorten the time twice.
            _calcedConsumeTime = parameter.Shorten(_consumeTime);
        } else if (parameter.upgradeType != BuildingUpgradeType::SalePricePercent) {
            LogUnsupported(parameter);
        }
    }
}

ConsumeData ResourceConsumeBuilding::GetData() const {
    if (!_rewardStackController) return {};
    // Tips still in the queue are saved beside those on the stack, so none are lost when the stack
    // is at its limit.
    return {_rewardStackController->GetReservedResourceIds(), _tipOverflow.runs()};
}

bool ResourceConsumeBuilding::CanConsume(int id) const {
    return std::ranges::find(_consumeResourceIds, id) != _consumeResourceIds.end();
}

std::optional<int> ResourceConsumeBuilding::CanReserve() const {
    if (_hasSleepingCustomer || _consumers.size() >= _consumePositions.size()) return std::nullopt;
    // Only garbage closes the table. Goods on the stack do not, since the first customers of a
    // group may unload before the last ones have reserved.
    for (const auto& reserved : _stackController->GetReservedStacks()) {
        const auto item = reserved->TryGetResourceObject();
        const auto isItsId = [&](const auto& garbage) { return garbage.value == item->id(); };
        if (item && std::ranges::any_of(_gerbageResources, isItsId)) return std::nullopt;
    }
    // Customers are added at the end and leave all together, so the list has no gaps and its size
    // is the next seat: with two of four seats taken, the answer is 2.
    return static_cast<int>(_consumers.size());
}

std::optional<Vector3> ResourceConsumeBuilding::TryReserve(Character& character) {
    if (!CanReserve()) return std::nullopt;
    _consumers.push_back({character});
    return SeatPosition(_consumers.size() - 1);
}

bool ResourceConsumeBuilding::TrySetSleeper(ActionSpot& sleepActionSpot) {
    // Takes the first customer who has finished sitting down. It is only marked here, and falls
    // asleep when CheckConsumer sends the group away.
    const auto seated = std::ranges::find(_consumers, ConsumerState::Consuming, &Consumer::state);
    if (seated == _consumers.end()) return false;
    _sleepCharacter = seated->character;
    _sleepActionSpot = sleepActionSpot;
    return true;
}

bool ResourceConsumeBuilding::IsStackResource(int resourceId) const {
    return _stackController && _stackController->TryGetResourceFromTop(resourceId);
}

std::optional<int> ResourceConsumeBuilding::firstGarbageId() const {
    return _gerbageResources.empty() ? std::nullopt : std::optional(_gerbageResources.begin()->value);
}

void ResourceConsumeBuilding::OnUpdate() {
    if (!_tipOverflow.IsEmpty()) _tipOverflow.Refill(*_rewardStackController, Capacity::Ignore);
    if (_stackController->HasStack()) {
        // The clock runs while anything is on the stack, even before the group is complete, and
        // may fall below zero. The first item is then eaten as soon as the last seat is reserved.
        _nextConsumedTime -= Time::deltaTime();
        if (_nextConsumedTime <= 0) Consume();
    }
    CheckConsumer();
}

void ResourceConsumeBuilding::Consume() {
    const auto top = _stackController->TryGetLast();
    // Garbage lies on this same stack but is not eaten: the seats are empty by then, and
    // CanReserve gives out none until it is gone.
    if (!top || _consumers.size() != _consumePositions.size()) return;
    _stackController->Remove(*top);
    top->gameObject().SetActive(false);
    // The id is noted because the item itself is gone when garbage and tips are worked out.
    if (const auto item = top->TryGetResourceObject()) _consumedResourceIds.push_back(item->id());
    _nextConsumedTime = _calcedConsumeTime;
}

void ResourceConsumeBuilding::CheckConsumer() {
    for (size_t seat = 0; seat < _consumers.size(); ++seat) UpdateConsumer(seat);
    const auto isSeated = [](const Consumer& consumer) { return consumer.state == ConsumerState::Consuming; };
    // all_of is true for an empty list, so a table without customers has to be ruled out first.
    // Goods that remain hold the group back, and they are eaten only once every seat is taken.
    if (_consumers.empty() || !std::ranges::all_of(_consumers, isSeated) || _stackController->HasStack()) return;

    // The list is emptied before anybody is sent off, which frees the seats in one go. The copy
    // still tells where garbage and tips should come from.
    const std::vector<Consumer> group = std::exchange(_consumers, {});
    for (const Consumer& consumer : group) {
        if (consumer.character == _sleepCharacter) {
            FallAsleep();
        } else {
            _stage->SendToExit(*consumer.character, CustomerType::Type0);
        }
    }
    LeaveGarbage(group);
    LeaveTips(group);
    // Both calls above read these ids, so they are cleared last; otherwise the next group would
    // leave garbage and tips for this meal as well.
    _consumedResourceIds.clear();
}

void ResourceConsumeBuilding::UpdateConsumer(size_t seat) {
    auto& [character, state, lastStackTime] = _consumers[seat];
    if (state == ConsumerState::Moving) {
        // The seat is reached within half a unit. The unloading clock starts here, so the first
        // item follows a tenth of a second later.
        if (glm::distance(character->transform().position(), SeatPosition(seat)) >= 0.5f) return;
        state = ConsumerState::Stacking;
        lastStackTime = Time::time();
        if (const auto mover = character->TryGetMoveToDestination()) {
            mover->Stop(false);
            mover->Innactivate();
        }
        return;
    }

    const auto carried = character->TryGetStackController();
    if (state != ConsumerState::Stacking || !carried || Time::time() - lastStackTime <= 0.1) return;
    const auto item = carried->TryGetLast();
    // Empty hands end the unloading, so a customer who brought nothing sits down after the first
    // wait.
    if (!item) return SitDown(seat);
    carried->Remove(*item);
    // The limit grows by one for an item that finds the stack full, so a customer can always
    // finish unloading and sit down.
    if (_stackController->IsMaxStack()) _stackController->SetMaxStack(_stackController->maxStack() + 1);
    _stackController->TryStackWithHop(*item, Capacity::Ignore);
    lastStackTime = Time::time();
}

void ResourceConsumeBuilding::SitDown(size_t seat) {
    _consumers[seat].state = ConsumerState::Sitting;
    Character& customer = *_consumers[seat].character;
    if (!_consumeAnimationStateNames.empty())
        customer.PlayAnimationState(Utils::GetRandom(_consumeAnimationStateNames));
    // The seat number stays valid during the hop: the list is emptied only when everybody is
    // Consuming, and this customer becomes so only when the hop completes.
    Hop(customer.transform(), SeatPosition(seat), 0.35f, 1).SetTarget(this).OnComplete([this, seat] {
        _consumers.at(seat).state = ConsumerState::Consuming;
    });
    customer.transform().SetForward(Math::Flattened(transform().position() - SeatPosition(seat)));
}

void ResourceConsumeBuilding::LeaveGarbage(std::span<const Consumer> group) {
    size_t made = 0;
    for (const int eatenId : _consumedResourceIds) {
        const auto garbageId = _gerbageResources.TryGetValue(eatenId);
        if (!garbageId) continue;
        // Garbage is dealt out among the group in turn. With two customers and three pieces, the
        // first drops two and the second one. Eaten items that leave no garbage do not use up a
        // turn.
        const auto garbage = PutDown(*garbageId, *group[made++ % group.size()].character, *_stackController);
        if (!garbage || !garbage->TryGetPickableObject()) continue;
        garbage->TryGetPickableObject()->onPickUpEvent.Add(
            this, [this, garbage](PickUpController& pickUpper, PickableObject&) {
                onPickUpResourceEvent(pickUpper, *garbage);
            });
    }
}

void ResourceConsumeBuilding::LeaveTips(std::span<const Consumer> group) {
    if (!_rewardStackController || _rewardResources.empty()) return;
    const size_t eaten = _consumedResourceIds.size();
    // The limit is only ever raised here, to at least the number of items eaten.
    _rewardStackController->SetMaxStack(std::max(_rewardStackController->maxStack(), static_cast<int>(eaten)));
    const std::vector<int> tipIds = ToIds(_rewardResources);
    for (size_t k = 0; k < eaten; ++k) {
        for (const int id : tipIds) {
            // Past the object limit a tip is kept as an id only, and OnUpdate turns it into an
            // object later.
            if (_tipOverflow.IsFull(*_rewardStackController)) {
                _tipOverflow.Add(id);
                continue;
            }
            // All tips for one eaten item come from the same customer: with two customers, the
            // first pays for items 0 and 2, the second for item 1.
            const auto tip = PutDown(id, *group[k % group.size()].character, *_rewardStackController);
            if (tip && !tip->TryGetStackableObject()) Log::Error("スタックできるリソースじゃない。");
        }
    }
}

Ref<ResourceObject> ResourceConsumeBuilding::PutDown(int id, const Character& customer, StackController& stack) {
    const auto item = _stage->GetResourceObject(id);
    if (!item) return nullptr;
    item->transform().SetPosition(customer.transform().position() + Vector3(0, 0.5f, 0));
    if (!stack.TryOfferWithHop(*item, Capacity::Ignore)) {
        // It falls where it is, and lies loose like a bill scattered by a counter.
        item->ToPickableAfterStacked(stack);
        _stage->restingItems().Watch(*item);
    }
    return item;
}

void ResourceConsumeBuilding::FallAsleep() {
    // Set before the spot is shown, so that CanReserve refuses new customers although the seats
    // are already free.
    _hasSleepingCustomer = true;
    Sleeping.Start(*_sleepCharacter, *_sleepActionSpot,
                   [self = Ref(this)](bool isSuccess) { self->WakeUp(isSuccess); });
}

void ResourceConsumeBuilding::WakeUp(bool isSuccess) {
    Sleeping.Resolve(*_stage, *_sleepCharacter, isSuccess);
    _hasSleepingCustomer = false;
    // Clearing the sleeper makes hasSleeper false again, so another can be chosen. Resolve still
    // needs the character and therefore runs first.
    _stage->SendToExit(*std::exchange(_sleepCharacter, nullptr), CustomerType::Type0);
}

void ResourceConsumeBuilding::DrawGizmos() const {
    DebugLines& lines = Shared<DebugLines>();
    lines.gizmoColor = Colors::Yellow;
    for (size_t seat = 0; seat < _consumePositions.size(); ++seat) lines.DrawGizmoSphere(SeatPosition(seat), 0.1f);
}

} // namespace VavuroVero
