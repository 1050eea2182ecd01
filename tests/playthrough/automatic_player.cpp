/*
 * Decides what to do next in the shop and does it through the hand. Act tries a fixed priority
 * list of Try methods: false passes the turn on and comes before any move of the hand, while true
 * ends the turn even if the walk or wait fell short. No unfinished job is remembered, so each turn
 * judges the shop afresh. A fetched load, for instance, is usually brought to its receiver by
 * TryUnload in a later turn.
 */
#include "playthrough/automatic_player.h"

#include "game/buildings/action_spot.h"

namespace Playthrough {

using namespace Engine;
using namespace VavuroVero;

namespace {

// The building must have a stack controller, since the result is dereferenced unchecked.
int StockOf(const Building& building) { return building.TryGetStackController()->Count(); }

// Dirty means that the table's stack now holds its garbage resource; the table must have a garbage
// id.
bool IsDirty(const Ref<ResourceConsumeBuilding>& table) {
    return table->IsStackResource(table->firstGarbageId().value());
}

} // namespace

// The hand keeps a reference to _shop and calls back into this object, so the player must stay at
// one address.
AutomaticPlayer::AutomaticPlayer(bool spends) : _spends(spends), _hand(_shop, [this] { return isCovered(); }) {}

void AutomaticPlayer::Act() {
    if (std::exchange(_chapter, _shop.chapterIndex()) != _chapter) _chapterStart = Time::time();
    // The order is the strategy, since evaluation stops at the first true. An empty counter is
    // filled before selling, but one that holds 1 to 7 is topped up only when there is nothing to
    // sell. Likewise, small piles of cash wait until the more pressing work is done.
    const bool hasActed = TryAnswerScreen() || TryFinishUpgrade() || TryUnload() || TryLearn() || TryVisitOffice() ||
                          TryPayGoal() || TryTakeTimedReward() || TryShoo() || TryCollect(120) || TryClean(true) ||
                          TryRestock(1) || TrySell() || TryRestock(8) || TryRunDriveThru() || TryClean(false) ||
                          TryCollect(15) || TryRestock(16) || TryCollect(1);
    // Looking round takes a moment too.
    _hand.Pause(hasActed ? 0.1f : 0.5f);
}

/// The chapters that teach one step of the work each.
bool AutomaticPlayer::TryLearn() {
    using Type = StageScript::Chapter::Type;
    const auto* chapter = _shop.stage().chapter();
    if (!chapter) return false;
    const SceneObject& target = *chapter->target;
    // A target that is not dirty yet passes the turn on, so normal work continues meanwhile.
    // TryClean picks its own first table, which need not be the target.
    if (const auto table = target.Find<ResourceConsumeBuilding>()) return IsDirty(table) && TryClean(false);
    if (target.Find<ResourceTrash>()) return TryClean(false);
    if (const auto machine = target.Find<ResourceGeneratorBuilding>()) {
        Fetch(*machine, 2);
        return true;
    }
    // With INT32_MAX the counter never counts as full enough, so only the machines' stock decides.
    return chapter->type == Type::ReceiveResource ? TryRestock(INT32_MAX)
                                                  : chapter->type == Type::PickUpResource && TryCollect(1);
}

// Zero or less means that the goal is affordable: 100 receivable with 130 in hand gives -30.
// Without a goal the huge value keeps lying cash from ever seeming to complete one.
int AutomaticPlayer::missingMoney() const {
    return _shop.goal() ? _shop.goal()->GetReceivableAmount() - _shop.money() : INT32_MAX;
}

bool AutomaticPlayer::TryPayGoal() {
    const auto goal = _shop.goal();
    if (!goal || goal->CanUnlock() || missingMoney() > 0) return false;
    // If the 8 seconds run out the turn still counts as used, and the next one starts from the sum
    // then missing.
    if (_hand.WalkTo(goal->transform().position())) _hand.WaitUntil([&] { return goal->CanUnlock(); }, 8);
    return true;
}

// Counters get the first offer, then packaging, then trash. A load that nothing accepts returns
// false, so the turn goes on with the arms still full.
bool AutomaticPlayer::TryUnload() {
    const auto id = _shop.load();
    if (!id) return false;
    for (const auto& counter : _shop.Nearest<StackCashRegisterBuilding>()) {
        if (!counter->CanReceive(*id)) continue;
        Deliver(counter->GetDestination(), *counter);
        return true;
    }
    for (const auto& packaging : _shop.Nearest<ResourceConverterBuilding>()) {
        if (!packaging->CanReceive(*id)) continue;
        Deliver(packaging->GetDestination(), *packaging);
        return true;
    }
    for (const auto& trash : _shop.Nearest<ResourceTrash>()) {
        if (!trash->CanReceive(*id)) continue;
        Deliver(trash->transform().position(), *trash);
        return true;
    }
    return false;
}

bool AutomaticPlayer::TryShoo() {
    const auto spots = _shop.Nearest<ActionSpot>();
    if (spots.empty()) return false;
    const auto isGone = [&] { return !spots.front()->gameObject().isActiveSelf(); };
    if (_hand.WalkTo(spots.front()->transform().position(), isGone)) _hand.WaitUntil(isGone, 4);
    return true;
}

bool AutomaticPlayer::TryCollect(int leastWorthIt) {
    const std::vector<ShopView::Cash> cash = _shop.LyingCash();
    if (cash.empty()) return false;
    // Amount is weighed against distance: 60 at distance 1 scores 10, while 120 at distance 19
    // scores 5. The added 5 keeps a pile underfoot from winning on nearness alone.
    const auto best = std::ranges::max(cash, {}, [&](const ShopView::Cash& pile) {
        return static_cast<float>(pile.amount) / (_shop.DistanceTo(pile.position) + 5);
    });
    int total = 0;
    for (const ShopView::Cash& pile : cash) total += pile.amount;
    // Small piles are worth the walk if together they cover the goal. With 40 missing and piles of
    // 25 and 15, the 25 is taken; then 15 is missing and 15 lies there, so the rule holds again.
    const bool completesGoal = missingMoney() > 0 && total >= missingMoney();
    if (best.amount < leastWorthIt && !completesGoal) return false;
    Collect(best.position);
    return true;
}

bool AutomaticPlayer::TryClean(bool onlyIfUrgent) {
    const auto tables = _shop.Nearest<ResourceConsumeBuilding>();
    const auto dirty = std::ranges::find_if(tables, IsDirty);
    if (dirty == tables.end()) return false;
    // Cleaning is urgent only when no table has a seat to reserve.
    const bool hasFreeSeat =
        std::ranges::any_of(tables, [](const auto& table) { return table->CanReserve().has_value(); });
    if (onlyIfUrgent && hasFreeSeat) return false;

    // On to the next table, for as long as there is room in its arms.
    for (const auto& table : std::ranges::subrange(dirty, tables.end()) | std::views::filter(IsDirty)) {
        // Full arms make this true for all later tables too, so the loop runs out without another
        // step. A failed walk or wait ends it instead.
        const auto isDone = [&] { return !IsDirty(table) || _shop.carried().IsMaxStack(); };
        if (!_hand.WalkTo(table->transform().position(), isDone) || !_hand.WaitUntil(isDone, 2)) break;
    }
    return true;
}

bool AutomaticPlayer::TrySell() {
    const auto counter = Counter(CustomerType::Type0);
    if (!counter || _shop.IsManned(*counter) || counter->queue().empty()) return false;
    // A customer who has its whole order still waits to be rung up.
    const auto hasNothingToDo = [&] {
        return !counter->queue().empty() && counter->ShouldAbortOperation() &&
               (StockOf(*counter) > 0 || !counter->queue().front().request.empty());
    };
    if (hasNothingToDo()) return false;
    Operate(*counter, hasNothingToDo, 10);
    return true;
}

bool AutomaticPlayer::TryRestock(int belowStock) {
    const auto counter = Counter(CustomerType::Type0);
    auto machines = _shop.Nearest<ResourceGeneratorBuilding>();
    if (!counter || machines.empty() || StockOf(*counter) >= belowStock) return false;
    // The fullest machine comes first, and the stable sort keeps the view's order among equals.
    std::ranges::stable_sort(machines, std::greater(), [](const auto& machine) { return StockOf(*machine); });
    // A trip needs 3 on the fullest machine, or just 1 when the counter is empty.
    if (StockOf(*machines.front()) < (StockOf(*counter) == 0 ? 1 : 3)) return false;
    for (const auto& machine : machines) Fetch(*machine, 0);
    return true;
}

bool AutomaticPlayer::TryRunDriveThru() {
    const auto window = Counter(CustomerType::Type1);
    const auto tables = _shop.Nearest<ResourceConverterBuilding>();
    if (!window || tables.empty()) return false;
    const ResourceConverterBuilding& packaging = *tables.front();

    // Also true when the window has run out while the car still wants something, which frees the
    // player to pack or fetch more.
    const auto isCarServed = [&] {
        return window->queue().empty() || (StockOf(*window) == 0 && !window->queue().front().request.empty());
    };
    if (!_shop.IsManned(*window) && !isCarServed()) {
        Operate(*window, isCarServed, 8);
    } else if (!_shop.IsManned(packaging) && !packaging.ShouldAbortOperation()) {
        Operate(
            packaging, [&] { return packaging.ShouldAbortOperation(); }, 8);
        _hand.Pause(1);
    } else if (packaging.CanTake() && StockOf(*window) < 3) {
        Fetch(packaging, 0);
    } else {
        // Only what the counter does not need goes into boxes.
        const auto machines = _shop.Nearest<ResourceGeneratorBuilding>();
        const auto spare = std::ranges::find_if(machines, [](const auto& machine) { return StockOf(*machine) >= 4; });
        if (spare == machines.end() || packaging.IsEnoughResource() || StockOf(*window) >= 3) return false;
        Fetch(**spare, 0);
        // Delivered in the same turn, because TryUnload would offer this load to the counters
        // first.
        Deliver(packaging.GetDestination(), packaging);
    }
    return true;
}

void AutomaticPlayer::Collect(const Vector3& position) {
    if (_hand.WalkTo(position)) _hand.Pause(0.2f);
}

/// Takes what there is, and waits for at least `count`.
void AutomaticPlayer::Fetch(const IStaffTakeResource& source, int count) {
    // With a count of 0 an empty source ends the wait at once. With 2 the player stays by an empty
    // machine until two are carried, or the arms are full, or 8 seconds pass.
    const auto isDone = [&] {
        return _shop.carried().IsMaxStack() || (!source.CanTake() && _shop.carried().Count() >= count);
    };
    if (_hand.WalkTo(source.GetDesitination(), isDone)) _hand.WaitUntil(isDone, count > 0 ? 8 : 2);
}

void AutomaticPlayer::Deliver(const Vector3& position, const IResourceReceiver& receiver) {
    const auto isDone = [&] { return !_shop.load() || !receiver.CanReceive(*_shop.load()); };
    if (_hand.WalkTo(position, isDone)) _hand.WaitUntil(isDone, 4);
}

// The walk takes no stop condition, so isOver is first checked on arrival.
void AutomaticPlayer::Operate(const IStaffOperate& job, const Hand::Condition& isOver, float seconds) {
    if (_hand.WalkTo(job.GetDesitination())) _hand.WaitUntil(isOver, seconds);
}

// Null when the shop has no counter of this type; callers must check.
Ref<StackCashRegisterBuilding> AutomaticPlayer::Counter(CustomerType type) const {
    for (const auto& counter : _shop.Nearest<StackCashRegisterBuilding>()) {
        if (counter->customerType() == type) return counter;
    }
    return nullptr;
}

} // namespace Playthrough
