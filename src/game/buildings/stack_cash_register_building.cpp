/*
 * Runs a sales counter: products are delivered onto one stack, customers queue up, and rewards
 * gather on a second stack if there is one. A product passes through two counts: ReserveResource
 * raises _reserved while it is on its way, and CompleteReceive raises _current once it is piled.
 * Room is judged by _reserved, so both must be kept in step when units arrive, fail or are
 * restored. Init sets up the stacks and fetches the saved state, which an update then applies;
 * GetData returns that pending copy until then.
 */
#include "game/buildings/stack_cash_register_building.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/character_count_area.h"
#include "game/characters/character.h"
#include "game/hud/icon_pin.h"
#include "game/hud/text_balloon.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"
#include "game/upgrades/building_upgrade_data.h"

namespace VavuroVero {

using namespace Engine;

void ReplacableStackCashRegisterBuilding::CustomerInfo::Describe(Fields<CustomerInfo>& fields) {
    fields.Add("characterPrefab", &CustomerInfo::characterPrefab);
    fields.Add("requestAmount", &CustomerInfo::requestAmount);
}

void ReplacableStackCashRegisterBuilding::Describe(Fields<ReplacableStackCashRegisterBuilding>& fields) {
    using Self = ReplacableStackCashRegisterBuilding;
    fields.Add("_id", &Self::_id);
    fields.Add("_required", &Self::_required);
    fields.Add("_customerType", &Self::_customerType);
    fields.Add("_queueStartLocalPositions", &Self::_queueStartLocalPositions);
    fields.Add("_queueInterval", &Self::_queueInterval);
    fields.Add("_queueStartPositions", &Self::_queueStartPositions);
    fields.Add("_minRequest", &Self::_minRequest);
    fields.Add("_maxRequest", &Self::_maxRequest);
    fields.Add("_prewarm", &Self::_prewarm);
    fields.Add("_specifiedCustomers", &Self::_specifiedCustomers);
    fields.Add("_rewardResources", &Self::_rewardResources);
    fields.Add("_rewardIncreaseRatio", &Self::_rewardIncreaseRatio);
    fields.Add("_autoCheckoutInterval", &Self::_autoCheckoutInterval);
    fields.Add("_checkoutDistance", &Self::_checkoutDistance);
    fields.Add("_disturberOrder", &Self::_disturberOrder);
    fields.Add("_disturbInterval", &Self::_disturbInterval);
}

void ReplacableStackCashRegisterBuilding::Build() {
    Building::Build();
    _calcedAutoCheckoutInterval = _autoCheckoutInterval;
}

void ReplacableStackCashRegisterBuilding::Replace(IReplaceableBuilding& building) {
    TakeSettings<ReplacableStackCashRegisterBuilding>(building);
}

Vector3 ReplacableStackCashRegisterBuilding::GetQueuePosition(int index) const {
    return transform().TransformPoint(_queueStartLocalPositions.at(index));
}

// Mirrors slot 1 through slot 0 to get the point one step ahead of the line: slots at x = 2 and x
// = 3 give 1.
Vector3 ReplacableStackCashRegisterBuilding::GetQueueForwardPosition() const {
    return maxQueue() < 3 ? transform().position() : GetQueuePosition(0) * 2.0f - GetQueuePosition(1);
}

// Continues the last step of the line: a line ending at x = 3 and x = 4 gets 5. Two positions are
// the least that define a step.
void ReplacableStackCashRegisterBuilding::AppendQueuePosition() {
    if (maxQueue() < 2) return Log::Warning("待機列の位置が足りません。最低2つ必要です。");
    const auto end = _queueStartLocalPositions.end();
    _queueStartLocalPositions.push_back(end[-1] * 2.0f - end[-2]);
}

void ReplacableStackCashRegisterBuilding::DrawGizmos() const {
    for (int slot = 0; slot < maxQueue(); ++slot)
        Shared<DebugLines>().DrawGizmoCube(GetQueuePosition(slot), Vector3(0.25f));
}

void StackCashRegisterBuilding::Describe(Fields<StackCashRegisterBuilding>& fields) {
    fields.Inherit<ReplacableStackCashRegisterBuilding>();
    fields.Add("_resourceStackController", &StackCashRegisterBuilding::_resourceStackController);
    fields.Add("_rewardStackController", &StackCashRegisterBuilding::_rewardStackController);
    fields.Add("_cashierArea", &StackCashRegisterBuilding::_cashierArea);
    fields.Add("_textBalloon", &StackCashRegisterBuilding::_textBalloon);
    fields.Add("_disturbActionSpot", &StackCashRegisterBuilding::_disturbActionSpot);
    fields.Add("_queueEndType", &StackCashRegisterBuilding::_queueEndType);
}

void StackCashRegisterBuilding::Init(Stage& stage) {
    Building::Init(stage);
    // Only when neither stack is set is a child stack looked up; it then holds the products, and
    // the register has no reward stack.
    if (!_resourceStackController && !_rewardStackController)
        _resourceStackController = FindInChildren<StackController>();
    _resourceStackController->Init(stage, nullptr);
    if (_rewardStackController) {
        _rewardStackController->Init(stage, nullptr);
        _rewardStackController->DrawTogether();
    }
    UpdateMaxStack();
    HideTextBalloon();
    if (_disturbActionSpot) _disturbActionSpot->Hide();
    _iconPin = IconPin::OverStack(*this, *_resourceStackController, _required);
    _initData = stage.TryGetData(*this);
}

// One stack serves all products, so its limit is the sum: 3 of one and 2 of another make 5.
void StackCashRegisterBuilding::UpdateMaxStack() { _resourceStackController->SetMaxStack(TotalOf(_required)); }

void StackCashRegisterBuilding::SetUpgradeData(const BuildingOptionData* option) {
    UpdateOperator(option, _cashierArea, _cashierStaff);
    if (!option) {
        _calcedAutoCheckoutInterval = _autoCheckoutInterval;
        return;
    }
    for (const BuildingUpgradeParameter& parameter : option->upgradeParameters) {
        if (parameter.upgradeType == BuildingUpgradeType::SpeedPercent) {
            // Starts from the base interval, not the current one, so setting upgrades again does
            // not shorten it twice.
            _calcedAutoCheckoutInterval = parameter.Shorten(_autoCheckoutInterval);
        } else if (parameter.upgradeType == BuildingUpgradeType::SalePrice) {
            _salePriceBonus = parameter.value;
        } else {
            LogUnsupported(parameter);
        }
    }
}

CashRegisterData StackCashRegisterBuilding::GetData() const {
    if (_initData) return *_initData;
    if (!_rewardStackController) return {_resourceStackController->GetResourceIds(), {}, {}};
    return {_resourceStackController->GetResourceIds(), _rewardStackController->GetReservedResourceIds(),
            _rewardOverflow.runs()};
}

void StackCashRegisterBuilding::OnUpdate() {
    if (std::exchange(_prewarm, false)) {
        // One try per queue slot, so the line can be full from the first update.
        for (int slot = 0; slot < maxQueue(); ++slot) TrySpwanCharacter(true);
    } else if (const auto data = std::exchange(_initData, std::nullopt)) {
        Restore(*data);
    }
    // Rewards beyond the stack's limit wait here and move over as room appears.
    if (!_rewardOverflow.IsEmpty()) _rewardOverflow.Refill(*_rewardStackController, Capacity::Respect);

    _nextQueueTime -= Time::deltaTime();
    if (_nextQueueTime <= 0) {
        // The timer restarts whether or not a customer came, so a failed try waits a whole
        // interval.
        _nextQueueTime = _queueInterval;
        TrySpwanCharacter(false);
    }
    CheckCustomerV2();
    // A one-shot timer: it acts in the update where it falls to zero or below, and then rests
    // until it is set again.
    if (_disturberTimer > 0) {
        _disturberTimer -= Time::deltaTime();
        if (_disturberTimer <= 0) SetDisturber();
    }
    UpdateIconPin();
}

void StackCashRegisterBuilding::UpdateIconPin() {
    if (_iconPin) _iconPin->ShowWhileEmpty(*_resourceStackController);
}

void StackCashRegisterBuilding::Restore(const Data& data) {
    // Anything that it does not sell would fill a place on the stack for ever.
    std::vector<int> products = data.stackedResourceIds;
    std::erase_if(products, [&](int id) { return !IsRequired(id); });
    // Each restored unit is counted as reserved and as present, just as a delivered one would be;
    // otherwise CanReceive would accept more than the stack has room for.
    _resourceStackController->Restore(products, [this](ResourceObject& item) {
        ReserveResource(item.id());
        AddAmount(_current, item.id(), 1);
    });
    if (_rewardStackController) {
        // Stacked and waiting rewards go through the same overflow, so whatever does not fit now
        // stays for OnUpdate to place.
        _rewardOverflow.Add(data.rewardResourceIds);
        _rewardOverflow.Add(data.waitingRewardResources);
        _rewardOverflow.Refill(*_rewardStackController, Capacity::Respect);
    }
}

Vector3 StackCashRegisterBuilding::GetCashierPosition() const { return _cashierArea->transform().position(); }

bool StackCashRegisterBuilding::canCheckout() const { return _cashierArea->IsInCharacters(); }

// Units on their way count too: with 3 required, 1 piled and 2 coming, a fourth is refused. A
// required id with no reservation entry passes without a comparison.
bool StackCashRegisterBuilding::CanReceive(int resourceId) const {
    const auto reserved = _reserved.TryGetValue(resourceId);
    return IsRequired(resourceId) && (!reserved || *reserved < _required.at(resourceId));
}

// 5 required and 2 reserved leave room for 3. ReserveResource does not check for room, so the
// clamp keeps an excess from giving a negative count.
int StackCashRegisterBuilding::GetRoomFor(int resourceId) const {
    if (!IsRequired(resourceId)) return 0;
    return std::max(0, _required.at(resourceId) - _reserved.TryGetValue(resourceId).value_or(0));
}

void StackCashRegisterBuilding::ReserveResource(int resourceId) {
    if (!IsRequired(resourceId)) return;
    AddAmount(_reserved, resourceId, 1);
    _lastGiveTime = Time::time();
}

Vector3 StackCashRegisterBuilding::GetReceivePosition(IResource&) const {
    return _resourceStackController->GetSimulatedStackTopPosition();
}

// A piled unit keeps its reservation, because it now fills that place. Listeners hear only of
// units that were piled.
void StackCashRegisterBuilding::CompleteReceive(IResource& resource) {
    if (TryStackResource(resource)) return onReceiveResourceEvent(resource);
    // A unit that cannot be piled must not hang in the air, nor keep its place reserved.
    AddAmount(_reserved, resource.id(), -1);
    HideIfBehaviour(resource);
}

// _current grows only after the stack has accepted the item, so a false result leaves just the
// reservation for CompleteReceive to undo.
bool StackCashRegisterBuilding::TryStackResource(IResource& resource) {
    auto* item = dynamic_cast<ResourceObject*>(&resource);
    if (!item || !_resourceStackController->TryStack(*item)) return false;
    AddAmount(_current, item->id(), 1);
    _lastGiveTime = Time::time();
    return true;
}

Vector3 StackCashRegisterBuilding::GetDestination() const { return _resourceStackController->transform().position(); }

bool StackCashRegisterBuilding::CanStaffOperate(const Character& staff) const { return _cashierArea->IsFreeFor(staff); }

// True when there is nothing to sell, or when customers are in line and the consume spot is Full.
// The queue is tested first, so the spot's state is asked for only when somebody is waiting.
bool StackCashRegisterBuilding::ShouldAbortOperation() const {
    return _resourceStackController->IsEmpty() ||
           (!_queue.empty() && GetConsumeSpotState().state == ConsumeSpotState::Full);
}

} // namespace VavuroVero
