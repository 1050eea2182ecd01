/*
 * Plays through selling at a counter: customers queue, the player or a cashier hands over the
 * goods, and money piles up at the counter and as tips at a table. OpenCounter builds the floor
 * and records each served customer; the tests then place the player, who works, collects or clears
 * by standing somewhere, and let game time run. Others load saves with large piles and check that
 * no bill is lost, doubled or drawn wrongly. The rest cover the disturbers, a caller in the queue
 * and a sleeper at the table, whose timers depend on the rank reached.
 */
#include <ranges>

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/model_instances.h"
#include "engine/graphics/running.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/hud/progress_result.h"
#include "game/hud/text_balloon.h"
#include "game/shop_test.h"
#include "game/stage/progress_target.h"
#include "game/upgrades/building_upgrade_data.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// Ranks at 3 and 100 stars, the first of which brings the disturbers.
constexpr std::string_view Ranks =
    R"("_progressSettings": [{"_requiredProgress": 3}, {"_requiredProgress": 100}], "_disturberProgressIndex": 1)";

// Worth exactly the 3 stars that the first rank in Ranks requires, and far short of the second.
struct Stars final : Quillmoor::QmBehaviour, IProgressTarget {
    int addProgressAmount() const override { return 3; }
    bool IsComplete() const override { return true; }
};

// OpenCounter comes first in a test, since the other helpers need its counter. The list of served
// customers is not emptied when a floor is opened again within one test.
class SellingTest : public ShopTest {
protected:
    /// A counter at which everybody orders three at 5 each, and optionally a table for two.
    void OpenCounter(std::string_view fields, bool hasTable = false, std::string_view save = {},
                     std::string_view settings = {}, float consumeTime = 1) {
        // Written as a template of its own, so the fields that a test passes override these values
        // by key. They are an object's whole content and take no leading comma. The upper bound of
        // the request is exclusive: 3 and 4 give orders of exactly three.
        WriteContent(
            "Test/Counter.json",
            R"({"name": "Counter", "template": "Prefabs/Buildings/Counter", "position": [0, 0, 6], "components": {
            "StackCashRegisterBuilding": {"_required": {"201": 40}, "_rewardResources": {"0": 5}, "_minRequest": 3, "_maxRequest": 4,
                "_autoCheckoutInterval": 2, "_queueInterval": 3, "_disturberOrder": 2, "_disturbInterval": 400, "_prewarm": true}}})");
        // Begins with a comma because it follows the counter in the floor's list. It is formatted
        // first and passed on as an argument, so its braces are not read a second time.
        constexpr std::string_view table =
            R"(, {{"name": "Table", "template": "Prefabs/Buildings/Table", "position": [-6, 0, 2], "components": {{
            "ResourceConsumeBuilding": {{"_consumeTime": {}, "_rewardResources": {{"0": 2}}}}}}}})";
        OpenFloor(
            fmt::format(R"({{"template": "Test/Counter", "components": {{"StackCashRegisterBuilding": {{{}}}}}}}{})",
                        fields, hasTable ? fmt::format(fmt::runtime(table), consumeTime) : ""),
            settings, save);
        // Parks the player away from the counter and the table, so nothing is sold or collected
        // until a test moves it.
        Put({12, 0, 12});
        counter().onCheckoutCompleteEvent.Add([this](Character& customer) { served.emplace_back(customer); });
    }
    /// Sells to two customers, and waits until both are seated.
    void SeatAPair() {
        // Two orders of three. The player leaves after the second sale, so no third customer is
        // served.
        Deliver("Counter", Cake, 6);
        PutAt("CashierArea");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return served.size() == 2; }, 20));
        Put({12, 0, 12});
    }
    /// Keeps the counter stocked while the player serves at it.
    bool ServeUntil(const std::function<bool()>& condition, float seconds) {
        PutAt("CashierArea");
        return RunUntil(
            [&] {
                // Tops up below 10 only, so the stock stays under 30 however long the wait is.
                if (counter().TryGetStackController()->Count() < 10) Deliver("Counter", Cake, 20);
                return condition();
            },
            seconds);
    }
    /// Earns the stars of the disturbers' rank, claims its screen, and gives the time it closed.
    double ReachTheRank() {
        // The checks here are EXPECT, because ASSERT cannot be used in a function that returns a
        // value.
        const auto stars = Make<Stars>();
        stage().OnCompleteProgress(*stars);
        const auto& screen = ui().progressResult();
        EXPECT_TRUE(RunUntil([&] { return IsShown(screen); }));
        RunFor(2.5f);
        finger.Tap(Vector2(20, 480));
        EXPECT_TRUE(RunUntil([&] { return !IsShown(screen); }));
        return Time::time();
    }
    // Looked up at each call, because every opening of the floor brings a new counter.
    static StackCashRegisterBuilding& counter() { return Named<StackCashRegisterBuilding>("Counter"); }
    static ResourceConsumeBuilding& table() { return Named<ResourceConsumeBuilding>("Table"); }
    /// What a pile's record holds: those that it shows, and those that wait.
    template <class Data>
    static long Held(const Data& data) {
        // An id stands for one item and a run for many: two ids and a run of 10 hold 12.
        long held = std::ssize(data.rewardResourceIds);
        for (const ResourceRun& run : data.waitingRewardResources) held += run.count;
        return held;
    }

    // In the order of their checkout, so back() is the latest one.
    std::vector<Ref<Character>> served;
};

TEST_F(SellingTest, ThePlayerSellsFasterThanACashierAndNobodySellsUnattended) {
    OpenCounter("");
    Deliver("Counter", Cake, 9);
    std::vector<double> times;
    counter().onProvideStackCompleteEvent.Add([&](StackableObject&) { times.push_back(Time::time()); });
    // More than twice the counter's automatic interval of 2 s, and still nothing may be sold
    // without an operator.
    RunFor(5);
    EXPECT_TRUE(times.empty());

    PutAt("CashierArea");
    ASSERT_TRUE(RunUntil([&] { return served.size() == 1; }));
    Put({12, 0, 12});
    RunFor(2);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[2] - times[1], 0.2, 0.03);
    // Three cakes at 5 each.
    EXPECT_EQ(counter().GetData().rewardResourceIds.size(), 15u);

    BuildingOptionData option{.useAutoOperatorAfterUpgrade = true};
    // 20 percent off the 2 s interval gives the 1.6 s expected between a cashier's items, and the
    // price rises from 5 to 7.
    option.upgradeParameters = {{{}, BuildingUpgradeType::SpeedPercent, 20}, {{}, BuildingUpgradeType::SalePrice, 2}};
    counter().SetUpgradeData(&option);
    ASSERT_TRUE(RunUntil([&] { return served.size() == 2; }));
    EXPECT_NEAR(times[5] - times[4], 1.6, 0.03);
    // Taking the upgrade away takes the cashier away too: the third order is in stock, yet 8 s
    // pass without a sale.
    counter().SetUpgradeData(nullptr);
    RunFor(8);
    EXPECT_EQ(times.size(), 6u);
    // The first order brought 15, the second three times 7.
    EXPECT_EQ(counter().GetData().rewardResourceIds.size(), 15u + 21u);

    // Without tables they take their goods away, and go back to the pool at the exit.
    EXPECT_TRUE(RunUntil([] { return CountItems(Cake) == 3; }, 30));
}

TEST_F(SellingTest, ACustomerCarriesAWholeOrderThatItsStackWouldRefuse) {
    OpenCounter(R"("_required": {"201": 4, "301": 4})");
    // Set before anything is delivered, so the limit of 2 is in force when the order of six is
    // handed over.
    counter().queue().front().customer->TryGetStackController()->SetMaxStack(2);
    // Garbage is delivered first, but the customer ends up with the cakes at the bottom, so the
    // order of delivery does not decide the order in the stack.
    Deliver("Counter", Garbage, 3);
    Deliver("Counter", Cake, 3);
    PutAt("CashierArea");
    ASSERT_TRUE(RunUntil([&] { return !served.empty(); }));
    EXPECT_THAT(served[0]->TryGetStackController()->GetResourceIds(),
                ElementsAre(Cake, Cake, Cake, Garbage, Garbage, Garbage));
}

TEST_F(SellingTest, MoneyThatSpillsOntoTheFloorIsCollectedExactlyOnce) {
    // Without a reward stack the bills have no pile to go to and land on the floor.
    OpenCounter(R"("_rewardStackController": null, "_rewardResources": {"0": 20})");
    Deliver("Counter", Cake, 3);
    PutAt("CashierArea");
    ASSERT_TRUE(RunUntil([&] { return !served.empty(); }));
    Put(counter().GetQueuePosition(0));
    RunFor(4);
    // The places are listed once, before the player starts moving between them.
    for (const Vector3& place : LyingItems(Money)) Put(place);
    RunFor(1);
    // Three cakes at 20. A bill counted twice would give more, and one left behind would show in
    // the next check.
    EXPECT_EQ(money(), 60);
    EXPECT_EQ(CountItems(Money), 0);
}

TEST_F(SellingTest, AGroupEatsTogetherAndItsGarbageBlocksTheTableUntilItIsCleared) {
    OpenCounter("", true);
    SeatAPair();
    ASSERT_TRUE(RunUntil([] { return table().IsStackResource(Garbage); }, 25));
    RunFor(0.5f);
    // One piece of garbage for each of the six cakes eaten, and two tips for each.
    EXPECT_EQ(CountItems(Garbage), 6);
    EXPECT_EQ(table().GetData().rewardResourceIds.size(), 12u);

    Deliver("Counter", Cake, 3);
    PutAt("CashierArea");
    RunFor(6);
    ASSERT_EQ(served.size(), 3u);
    // Already served and paid for, but still first in the queue, since the only table is blocked.
    EXPECT_EQ(counter().queue().front().customer, served[2]);
    EXPECT_TRUE(IsShown(Named<TextBalloon>("Balloon")));
    EXPECT_TRUE(counter().ShouldAbortOperation());

    const int before = money();
    // Room for all six pieces, so one visit clears the table.
    player().SetCapacity(6);
    Put(table().transform().position() + Vector3(0, 0, -1));
    RunFor(2);
    EXPECT_EQ(carried().Count(), 6);
    // The same visit collects the twelve tips, as the player stands at the table for both.
    EXPECT_EQ(money(), before + 12);
    // With the table free again, the waiting customer has left the front of the queue.
    EXPECT_NE(counter().queue().front().customer, served[2]);
}

TEST_F(SellingTest, SavedContentsAreKeptUntilRestoredAndEveryTipComesBack) {
    const auto ids = [](int id, int count) { return fmt::format("[{}]", fmt::join(std::vector(count, id), ",")); };
    OpenCounter("", true,
                fmt::format(R"({{
        "_stackCashRegisters": {{"_list": [{{"_key": "Counter", "_value": {{"_stackedResourceIds": {}, "_rewardResourceIds": {}}}}}]}},
        "_resourceConsumes": {{"_list": [{{"_key": "Table", "_value": {{"_rewardResourceIds": {}}}}}]}}}})",
                            ids(Cake, 2), ids(Money, 7), ids(Money, 700)));
    Reopen();
    // The prewarm takes the first frame, so the counter has not restored yet.
    stage().SaveStageData();
    // This reload starts from a save made before the counter had restored, so contents missing
    // from that save would be missing below.
    Reopen();
    RunFrames(2);
    EXPECT_EQ(CountItems(Cake), 2);
    Put(table().transform().position() + Vector3(0, 0, -1));
    RunFor(5);
    PutAt("Takings");
    RunFor(1);
    // 7 from the counter and 700 from the table.
    EXPECT_EQ(money(), 707);
}

TEST_F(SellingTest, TipsBeyondWhatATableStacksAreKeptAsACountAndFollowAsTheOthersAreTaken) {
    // Exactly as many as the pile may show, so each further tip has to wait as a count.
    const auto tips = fmt::format("[{}]", fmt::join(std::vector(ResourceConsumeBuilding::MostTipObjects, Money), ","));
    OpenCounter(
        "", true,
        fmt::format(
            R"({{"_resourceConsumes": {{"_list": [{{"_key": "Table", "_value": {{"_rewardResourceIds": {}}}}}]}}}})",
            tips));
    RunFrames(2);
    const auto& stack = Named<StackController>("Tips");
    ASSERT_EQ(stack.Count(), ResourceConsumeBuilding::MostTipObjects);

    SeatAPair();
    ASSERT_TRUE(RunUntil([] { return table().IsStackResource(Garbage); }, 25));
    RunFor(1);
    EXPECT_EQ(stack.Count(), ResourceConsumeBuilding::MostTipObjects) << "no tip flew";
    // The pair's six cakes bring twelve tips, which are in the record though the pile has not
    // grown.
    EXPECT_EQ(Held(table().GetData()), ResourceConsumeBuilding::MostTipObjects + 12);

    const int before = money();
    Put(table().transform().position() + Vector3(0, 0, -1));
    RunFor(3);
    // Standing at the table pays out the waiting tips as well as the visible ones.
    EXPECT_EQ(money(), before + ResourceConsumeBuilding::MostTipObjects + 12);
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(SellingTest, AnOlderSaveThatListsEveryTipAndBillLoadsWholeAndKeepsWhatThePilesDoNotShowAsACount) {
    constexpr int Tips = 3000;
    constexpr int Takings = 2000;
    const auto ids = [](int count) { return fmt::format("[{}]", fmt::join(std::vector(count, Money), ",")); };
    // As builds before the counts saved them: an id for every one.
    OpenCounter("", true,
                fmt::format(R"({{
        "_stackCashRegisters": {{"_list": [{{"_key": "Counter", "_value": {{"_stackedResourceIds": [], "_rewardResourceIds": {}}}}}]}},
        "_resourceConsumes": {{"_list": [{{"_key": "Table", "_value": {{"_rewardResourceIds": {}}}}}]}}}})",
                            ids(Takings), ids(Tips)));
    RunFrames(2);
    EXPECT_EQ(Named<StackController>("Tips").Count(), ResourceConsumeBuilding::MostTipObjects);
    EXPECT_EQ(Named<StackController>("Takings").Count(), StackCashRegisterBuilding::MostRewardObjects);
    stage().SaveStageData();
    Reopen();
    RunFrames(2);

    // A copy of the record, taken before the player collects anything below.
    const StageData saved = Saved();
    const ConsumeData tips = saved.TryGetResourceConsumeData("Table").value();
    EXPECT_EQ(tips.rewardResourceIds.size(), size_t{ResourceConsumeBuilding::MostTipObjects});
    // All waiting tips are of one kind, so a single run holds them: 3000 less those that the pile
    // shows.
    EXPECT_THAT(tips.waitingRewardResources,
                ElementsAre(ResourceRun{Money, Tips - ResourceConsumeBuilding::MostTipObjects}));
    const CashRegisterData takings = saved.TryGetStackCashRegisterData("Counter").value();
    EXPECT_EQ(takings.rewardResourceIds.size(), size_t{StackCashRegisterBuilding::MostRewardObjects});
    EXPECT_THAT(takings.waitingRewardResources,
                ElementsAre(ResourceRun{Money, Takings - StackCashRegisterBuilding::MostRewardObjects}));

    Put(table().transform().position() + Vector3(0, 0, -1));
    EXPECT_TRUE(RunUntil([&] { return money() == Tips; }, 60));
    PutAt("Takings");
    EXPECT_TRUE(RunUntil([&] { return money() == Tips + Takings; }, 60));
    // Runs on after the sum is reached, so a bill paid twice would still show up.
    RunFor(1);
    EXPECT_EQ(money(), Tips + Takings);
    EXPECT_EQ(CountItems(Money), 0);
}

TEST_F(SellingTest, APaymentOntoAPileThatNeverFillsWaitsAsACountOnceThePileShowsAllItMay) {
    const int most = StackCashRegisterBuilding::MostRewardObjects;
    OpenCounter(
        R"("_rewardResources": {"0": 5})", false,
        fmt::format(
            R"({{"_stackCashRegisters": {{"_list": [{{"_key": "Counter", "_value": {{"_rewardResourceIds": [{}]}}}}]}}}})",
            fmt::join(std::vector(most, Money), ",")));
    auto& takings = Named<StackController>("Takings");
    // Set before the contents are restored, and so high that the stack's own limit cannot be what
    // stops the pile; only the counter's limit on shown bills is left.
    takings.SetMaxStack(1'000'000);
    RunFrames(2);
    ASSERT_EQ(takings.Count(), most);

    Deliver("Counter", Cake, 3);
    PutAt("CashierArea");
    ASSERT_TRUE(RunUntil([&] { return !served.empty(); }));
    Put({12, 0, 12});
    RunFor(3);
    EXPECT_EQ(takings.Count(), most) << "no bill flew";
    EXPECT_THAT(LyingItems(Money), testing::IsEmpty());
    // Three cakes at 5 add 15 to the record, and none of them is an object on the pile or on the
    // floor.
    EXPECT_EQ(Held(counter().GetData()), most + 15);

    const int before = money();
    PutAt("Takings");
    RunFor(3);
    EXPECT_EQ(money(), before + most + 15);
}

TEST_F(SellingTest, PilesOfMoneyCostTheFrameNoRendererForEachBillAndLookAsTheirBillsWouldEachDrawn) {
    const auto ids = [](int count) { return fmt::format("[{}]", fmt::join(std::vector(count, Money), ",")); };
    OpenCounter("", true,
                fmt::format(R"({{
        "_stackCashRegisters": {{"_list": [{{"_key": "Counter", "_value": {{"_rewardResourceIds": {}}}}}]}},
        "_resourceConsumes": {{"_list": [{{"_key": "Table", "_value": {{"_rewardResourceIds": {}}}}}]}}}})",
                            ids(300), ids(200)));
    Put({-2, 0, -1});
    RunFor(1);
    // Gives the renderer of each item on the named pile, in the order of the pile.
    const auto piled = [](std::string_view name) {
        std::vector<Ref<ModelRenderer>> renderers;
        for (const auto& item : Named<StackController>(name).GetStacks())
            renderers.push_back(item->Find<ModelRenderer>());
        return renderers;
    };
    // Gathered once, so the same 500 bills can be followed after they have left their piles.
    const auto bills = [&] {
        auto all = piled("Takings");
        std::ranges::copy(piled("Tips"), std::back_inserter(all));
        return all;
    }();
    ASSERT_EQ(bills.size(), 500u);
    // A bill that something else draws points to it through shownBy.
    EXPECT_TRUE(std::ranges::all_of(bills, [](const auto& bill) { return bool(bill->shownBy()); }));
    const std::size_t running = Shared<Running>().renderers.size();
    const Bitmap together = Shoot();

    // From here each bill draws itself, so the list of running renderers must grow by exactly one
    // for each.
    for (const auto& bill : bills) bill->shownBy()->LetGo(*bill);
    EXPECT_EQ(Shared<Running>().renderers.size(), running + bills.size());
    const Bitmap apart = Shoot();
    // Within the piles: the customers and the player go on moving meanwhile.
    const Camera& camera = *Shared<Running>().cameras.front();
    std::size_t differ = 0;
    std::size_t compared = 0;
    for (const std::string_view pile : {"Takings", "Tips"}) {
        // Starts as an inside-out box, so the first item sets both corners.
        Vector2 low(Math::Infinity);
        Vector2 high(-Math::Infinity);
        for (const auto& item : Named<StackController>(pile).GetStacks()) {
            const Vector2 pixel(camera.WorldToScreenPoint(item->transform().position()));
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        // The corners come from the items' positions, and the 10 pixels on each side take in the
        // parts of the bills that reach beyond them.
        for (int y = Math::FloorToInt(low.y) - 10; y <= Math::FloorToInt(high.y) + 10; ++y) {
            for (int x = Math::FloorToInt(low.x) - 10; x <= Math::FloorToInt(high.x) + 10; ++x) {
                ++compared;
                // Adds one for each pixel whose colour is not the same in both pictures.
                differ += apart.At(x, y) != together.At(x, y);
            }
        }
    }
    // A tiny or empty box would make the comparison below pass without proving anything.
    EXPECT_GT(compared, 5000u);
    EXPECT_LT(differ, 10u) << "of " << compared << " pixels";

    // Bills taken off a pile are drawn by themselves as they fly; those left are drawn together again.
    PutAt("Takings");
    RunFrames(2);
    const auto& takings = Named<StackController>("Takings");
    int flying = 0;
    for (const auto& bill : bills) {
        const auto& left = takings.GetStacks();
        const bool isPiled = std::ranges::find(left, bill->Find<StackableObject>()) != left.end();
        flying += !isPiled && bill->gameObject().isActiveInHierarchy();
        // A bill that is neither on the pile nor active is not shown at all, so it is passed over.
        if (isPiled || bill->gameObject().isActiveInHierarchy()) {
            EXPECT_EQ(bool(bill->shownBy()), isPiled);
        }
    }
    EXPECT_GT(flying, 0);
    EXPECT_TRUE(RunUntil([&] { return money() == 300; }, 30));
}

TEST_F(SellingTest, ACallerHoldsTheQueueUpUntilThePlayerStepsInOrTimeRunsOut) {
    for (const bool stepsIn : {true, false}) {
        // Nobody pays for the goods here, so whatever money turns up comes from the phone spot.
        OpenCounter(R"("_rewardResources": {})");
        // The counter's disturber order is 2, counted from zero: two customers stand before the
        // caller, and one behind.
        const auto caller = counter().queue().at(2).customer;
        const auto behind = counter().queue().at(3).customer;
        counter().StartDisturberTimer(0.5f);
        RunFor(1);
        // Enough for all four in the queue, so only the call can hold them up.
        Deliver("Counter", Cake, 12);
        PutAt("CashierArea");
        auto& spot = Named<ActionSpot>("PhoneSpot");
        ASSERT_TRUE(RunUntil([&] { return IsShown(spot); }));
        RunFor(10);
        EXPECT_EQ(counter().queue().front().customer, caller);
        EXPECT_EQ(counter().queue().size(), 4u);
        // Next in line after the caller, yet standing at place 2: the place directly behind the
        // caller stays free.
        EXPECT_THAT(behind->transform().position(), Testing::Near(counter().GetQueuePosition(2), 0.4f));
        EXPECT_FALSE(caller->TryGetCurrentAnimationStateInfo()->IsName("Idle"));

        if (stepsIn) Put(spot.transform().position());
        // Stepping in must end the call within 2.5 s; otherwise only the spot's own time-out does,
        // which takes far longer.
        ASSERT_TRUE(RunUntil([&] { return !IsShown(spot); }, stepsIn ? 2.5f : 60));
        EXPECT_EQ(money(), stepsIn ? 50 : 0);
        PutAt("CashierArea");
        // Whichever way the call ended, the caller is then served like anybody else.
        EXPECT_TRUE(RunUntil([&] { return served.back() == caller; }));
    }
    // Both rounds are counted together: two calls began, but only the one that the player ended is
    // reported as resolved.
    EXPECT_THAT(Sent("StartDisturb"), ElementsAre("Phone", "Phone"));
    EXPECT_THAT(Sent("ResolveDisturb"), ElementsAre("Phone"));
}

TEST_F(SellingTest, ASleeperBlocksItsTableUntilThePlayerStepsInOrTimeRunsOut) {
    for (const bool stepsIn : {true, false}) {
        // SeatAPair waits for exactly two served customers, and those of the first round would end
        // its wait at once.
        served.clear();
        OpenCounter(R"("_rewardResources": {})", true);
        // Nobody is seated yet, so there is nobody to fall asleep.
        EXPECT_FALSE(stage().TrySetSleeper());
        SeatAPair();
        ASSERT_TRUE(RunUntil([&] { return stage().TrySetSleeper(); }));
        auto& spot = Named<ActionSpot>("SleepSpot");
        ASSERT_TRUE(RunUntil([&] { return IsShown(spot); }, 25));
        RunFor(0.5f);
        // Garbage and tips are taken away, so that the sleeper alone is left to block the table.
        table().TryGetStackController()->OnRemoveFromStage();
        Named<StackController>("Tips").OnRemoveFromStage();
        EXPECT_FALSE(table().CanReserve());

        if (stepsIn) Put(spot.transform().position());
        ASSERT_TRUE(RunUntil([&] { return !IsShown(spot); }, stepsIn ? 2.5f : 60));
        EXPECT_EQ(money(), stepsIn ? 50 : 0);
        EXPECT_EQ(table().CanReserve(), 0);
        // Counts deactivations instead of asking whether the customer is active, because a pooled
        // customer may already be in use again when it is looked at.
        const unsigned lives = served[0]->gameObject().deactivationCount();
        EXPECT_TRUE(RunUntil([&] { return served[0]->gameObject().deactivationCount() > lives; }, 20));
    }
    EXPECT_THAT(Sent("ResolveDisturb"), ElementsAre("Sleeping"));
}

TEST_F(SellingTest, AnActionSpotsTimeOutRunsOnlyWhileThePlayerIsAway) {
    OpenFloor("");
    auto& spot = Named<ActionSpot>("SleepSpot");
    // Moved to open floor, so the player's visits touch nothing but the spot.
    spot.transform().SetPosition({5, 0, 5});
    Put({12, 0, 12});
    std::vector<bool> outcomes;
    // The list must outlive the spot's callback, which holds it by reference.
    spot.Show([&](bool isSuccess) { outcomes.push_back(isSuccess); });
    RunFor(50);
    // Four visits that each fall short of the 2 s it needs: 6 s inside, and 4 s more away.
    for (int visit = 0; visit < 4; ++visit) {
        Put(spot.transform().position());
        RunFor(1.45f);
        Put({12, 0, 12});
        RunFor(0.95f);
    }
    RunFor(4);
    // 64 s have passed since it was shown, 58 of them away from it.
    EXPECT_THAT(outcomes, testing::IsEmpty());
    EXPECT_TRUE(IsShown(spot));
    // Takes the time away from 50 + 4 * 0.95 + 4 = 57.8 s to 60.3 s. The four visits add up to 5.8
    // s, yet none of that counted towards success or towards the time-out.
    RunFor(2.5f);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(IsShown(spot));
}

TEST_F(SellingTest, TheFirstCallerComesAMinuteAfterTheRankIsReachedInPlay) {
    OpenCounter(R"("_rewardResources": {}, "_queueInterval": 1)", false, {}, Ranks);
    auto& phone = Named<ActionSpot>("PhoneSpot");
    // Before the rank no caller comes, though the counter is busy. Its own interval of 400 s is
    // far too long to explain the call that follows.
    ASSERT_FALSE(ServeUntil([&] { return IsShown(phone); }, 5));
    const double ranked = ReachTheRank();
    ASSERT_TRUE(ServeUntil([&] { return IsShown(phone); }, 70));
    // It is chosen at 60 s, and picks up the phone when the queue next moves up.
    EXPECT_GE(Time::time() - ranked, 60);
    EXPECT_LT(Time::time() - ranked, 64);
}

TEST_F(SellingTest, TheFirstCallerAfterALoadPastTheRankWaitsTheCountersInterval) {
    // The saved progress of 3 already meets the first rank, so it is not reached in play, and the
    // wait is the 100 s given here instead of a minute.
    OpenCounter(R"("_rewardResources": {}, "_queueInterval": 1, "_disturbInterval": 100)", false, R"({"_progress": 3})",
                Ranks);
    auto& phone = Named<ActionSpot>("PhoneSpot");
    const double loaded = Time::time();
    ASSERT_TRUE(ServeUntil([&] { return IsShown(phone); }, 110));
    EXPECT_GE(Time::time() - loaded, 100);
    EXPECT_LT(Time::time() - loaded, 104);
}

TEST_F(SellingTest, TheFirstSleeperComesASecondAfterTheRank) {
    // With 30 s for each meal, the pair is still seated when the rank's screen has been closed.
    OpenCounter(R"("_rewardResources": {})", true, {}, Ranks, 30);
    SeatAPair();
    RunFor(2);
    EXPECT_FALSE(table().hasSleeper());
    const double ranked = ReachTheRank();
    ASSERT_TRUE(RunUntil([&] { return table().hasSleeper(); }, 5));
    EXPECT_NEAR(Time::time() - ranked, 1, 0.05);
}

TEST_F(SellingTest, ACallerIsChosenOnlyFromAQueueShortOfAtMostOne) {
    for (const int queued : {4, 5}) {
        SCOPED_TRACE(queued);
        // Without the prewarm the queue grows by one customer a second, so each length can be
        // caught on the way.
        OpenCounter(R"("_rewardResources": {}, "_queueInterval": 1, "_prewarm": false)");
        ASSERT_TRUE(RunUntil([&] { return counter().queue().size() == static_cast<size_t>(queued); }));
        // Runs out almost at once, while the queue still has the length just waited for.
        counter().StartDisturberTimer(0.01f);
        RunFor(5);
        // A chosen caller stops the counter from calling in more customers; without one the queue fills.
        EXPECT_EQ(counter().queue().size(), queued == 5 ? 5u : 6u);
    }
}

TEST_F(SellingTest, ACounterWithNowhereToSpawnOrLeaveLogsErrorsInsteadOfCrashing) {
    OpenCounter(R"("_queueStartPositions": [], "_prewarm": false)");
    // Takes this error out of the log, so the count at the end covers the second floor only.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("_queueStartPositions")));

    OpenFloor(
        "", R"("_staffPrefabs": [], "_cashierPrefabs": [], "_exitPositionLists": {"Type0": [], "Type1": [[1, 2, 3]]})");
    EXPECT_FALSE(stage().SpawnStaff());
    EXPECT_FALSE(stage().SpawnCashier());
    // The customer's own type has no exits, so the one place listed for the other type is used.
    EXPECT_EQ(stage().GetExitPosition(CustomerType::Type0), Vector3(1, 2, 3));
    // One each for the staff, the cashier and the missing exit.
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 3u);
}

} // namespace
} // namespace VavuroVero
