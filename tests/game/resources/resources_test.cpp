/*
 * Exercises what moves goods and money in the shop: item stacks, the wallet, build sites taking
 * payment, conveyors, trash and bills lying on the floor. Apart from one check of plain functions,
 * the tests open a small floor described in JSON, put items or the player in place, let simulated
 * time pass and then read the state back. Waiting matters, because items hop, fall and settle over
 * several frames and often count only once they have landed. Tests of resting bills hand them to
 * the stage's restingItems(), which swaps an object at rest for a stored place and makes it whole
 * again when somebody comes near.
 */
#include <ranges>

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/world.h"
#include "game/buildings/conveyor.h"
#include "game/buildings/resource_converter_building.h"
#include "game/buildings/resource_trash.h"
#include "game/resources/resting_items.h"
#include "game/shop_test.h"
#include "game/spots/build_site.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::Near;
using ResourcesTest = ShopTest;

// Standing at (10, 0, 10), the shelf has its two columns at (11, 0, 10) and (9, 0, 12) in the
// world, and these are the positions that the landing checks expect.
constexpr auto Shelf = R"({"name": "Shelf", "position": [10, 0, 10], "components": {"Building": {},
    "StackController": {"_carryBasePoints": [[1, 0, 0], [-1, 0, 2]], "_maxStack": 3}}})";

// Ids near the edges of the ranges matter most here: 400 is None while 499 is a Product, so the
// hundred alone does not settle the type, and -201 must not pass for its positive counterpart.
TEST(ConstTest, IdsAndTimesAreClassifiedAndSpelled) {
    using enum Const::ResourceType;
    const std::pair<int, Const::ResourceType> cases[] = {{0, Const::ResourceType::Money},
                                                         {10, None},
                                                         {101, Material},
                                                         {299, Product},
                                                         {301, Const::ResourceType::Garbage},
                                                         {400, None},
                                                         {499, Product},
                                                         {500, None},
                                                         {-201, None}};
    for (const auto& [id, type] : cases) EXPECT_EQ(Const::GetResourceType(id), type) << id;
    // The fraction of a second is dropped, not rounded, so 59.9 does not turn into 01:00. An hour
    // stays in minutes, as there is no field for hours.
    EXPECT_EQ(Const::GetMinSecondTimeString(59.9f), "00:59");
    EXPECT_EQ(Const::GetMinSecondTimeString(3600), "60:00");
}

// Items fill the columns in turn and then go up a layer: index 0 lands on the first base point,
// index 1 on the second and index 2 on the first again, one item's height up. Positions follow
// from the index, so removing an item shifts those after it.
TEST_F(ResourcesTest, ItemsInFlightFillAStackAndLandInAlternatingColumns) {
    OpenFloor(Shelf);
    auto& shelf = Named<StackController>("Shelf");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shelf.TryStackWithHop(*stage().GetResourceObject(Cake)));
    // Full and empty at once: the limit counts items still in flight, while IsEmpty looks at
    // landed ones alone. Without the reservation a fourth hop could start before the first three
    // arrive.
    EXPECT_TRUE(shelf.IsMaxStack() && shelf.IsEmpty());
    EXPECT_FALSE(shelf.TryStackWithHop(*stage().GetResourceObject(Cake)));

    // Long enough for all three hops to land.
    RunFor(0.15f);
    ASSERT_EQ(shelf.Count(), 3);
    const auto items = shelf.GetStacks();
    const float height = items[0]->stackedBounds().size.y;
    EXPECT_THAT(items[1]->transform().position(), Near({9, 0, 12}));
    EXPECT_THAT(items[2]->transform().position(), Near({11, height, 10}));
    // Midway between the two base points, (11, 0, 10) and (9, 0, 12), and not affected by the
    // height of the pile.
    EXPECT_THAT(shelf.CalculateStackPointsCenter(), Near({10, 0, 11}));

    // Taking the bottom one onto another stack closes the pile up.
    ASSERT_TRUE(carried().TryStack(*items[0]));
    // With index 0 gone, the old second item drops to index 0 in the first column and the old
    // third to index 1, which is the floor of the second column.
    EXPECT_FALSE(shelf.IsMaxStack());
    EXPECT_THAT(items[1]->transform().position(), Near({11, 0, 10}));
    EXPECT_THAT(items[2]->transform().position(), Near({9, 0, 12}));

    // The next one lands on the pile as it now stands.
    const auto cake = stage().GetResourceObject(Cake);
    ASSERT_TRUE(shelf.TryStack(*cake));
    EXPECT_THAT(cake->transform().position(), Near({11, height, 10}));
    EXPECT_TRUE(shelf.IsMaxStack());
}

// The list has to cover items in flight too, or a save made during a hop would lose them. Landed
// items come first from the bottom up, then those on their way.
TEST_F(ResourcesTest, AStackGivesTheIdsOfItsItemsInFlightAndLandedForASaveInTheirOrder) {
    OpenFloor(Shelf);
    auto& shelf = Named<StackController>("Shelf");
    shelf.SetMaxStack(5);
    const auto bottom = stage().GetResourceObject(Cake);
    ASSERT_TRUE(shelf.TryStack(*bottom));
    ASSERT_TRUE(shelf.TryStack(*stage().GetResourceObject(Garbage)));
    ASSERT_TRUE(shelf.TryStackWithHop(*stage().GetResourceObject(Box)));
    EXPECT_THAT(shelf.GetReservedResourceIds(), ElementsAre(Cake, Garbage, Box));
    // Taking the bottom item while the box is still in the air must drop the cake's id alone and
    // keep the box's reservation.
    ASSERT_TRUE(carried().TryStack(*bottom));
    EXPECT_THAT(shelf.GetReservedResourceIds(), ElementsAre(Garbage, Box));
    RunFor(0.15f);
    // The first item is the bottom one, here the garbage, which leaves the landed box below the
    // cake added next.
    const auto landed = shelf.TryGetFirst();
    ASSERT_TRUE(landed);
    shelf.Remove(*landed);
    ASSERT_TRUE(shelf.TryStack(*stage().GetResourceObject(Cake)));
    EXPECT_THAT(shelf.GetReservedResourceIds(), ElementsAre(Box, Cake));
}

TEST_F(ResourcesTest, ABoxIsFilledForASaveAndEmptiedForItsPool) {
    OpenFloor("");
    const auto box = stage().GetResourceObject(Box);
    // Fills the box with cakes up to the limit of its own stack, so the number of cakes in the
    // world equals that limit.
    box->ToFinishedProduct(stage());
    EXPECT_EQ(CountItems(Cake), box->TryGetStackController()->maxStack());
    // Switching the box off hands it back to its pool. The next request yields the same object,
    // which must come out empty, or its old cakes would turn up with it.
    box->gameObject().SetActive(false);
    EXPECT_EQ(stage().GetResourceObject(Box), box);
    EXPECT_EQ(CountItems(Cake), 0);
}

TEST_F(ResourcesTest, ThePlayerCarriesOneKindUpToItsCapacityAndPocketsMoney) {
    OpenFloor("");
    player().SetCapacity(2);
    // Puts an item within reach of the player and allows half a second for it to be picked up or
    // left.
    const auto drop = [&](int id) {
        stage().GetResourceObject(id)->transform().SetPosition({0.3f, 0.5f, 0});
        RunFor(0.5f);
    };
    // The first cake settles the kind carried, so the garbage is left. The second cake fills the
    // capacity of 2, so the third is left as well. The money goes to the wallet and needs no room,
    // even with full hands.
    for (const int id : {Cake, Garbage, Cake, Cake, Money}) drop(id);
    EXPECT_THAT(carried().GetResourceIds(), ElementsAre(Cake, Cake));
    EXPECT_EQ(money(), 1);
    EXPECT_TRUE(player().TryGetCurrentAnimationStateInfo()->IsName("CarryIdle"));

    player().SetCapacity(5);
    player().SetTemporaryCapacity(150);
    // The temporary value is not simply added to the normal one: 5 and 150 give a limit of 8.
    EXPECT_EQ(carried().maxStack(), 8);
}

TEST_F(ResourcesTest, TheWalletSaturatesAndRefusesWhatItDoesNotHold) {
    OpenFloor("");
    // The wallet is filled to the largest 32-bit value first, so anything added by the key press
    // would overflow unless the sum is clamped.
    stage().AddMoney(INT32_MAX);
    Testing::PressKey(Key::C);
    EXPECT_EQ(money(), INT32_MAX);
    // Asking for nothing of a resource that is not held is still refused.
    EXPECT_FALSE(player().TryConsumeResource(7, 0));
    stage().AddGem(5);
    EXPECT_TRUE(stage().TryConsumeCurrency(Const::Currency::Gem, 3, "Here"));
    // After the first purchase 2 of the 5 gems are left. A price of 3 is refused outright: nothing
    // is taken in part, and no second event is sent.
    EXPECT_FALSE(stage().TryConsumeCurrency(Const::Currency::Gem, 3, "There"));
    EXPECT_EQ(gems(), 2);
    EXPECT_THAT(Sent("ConsumeGem"), ElementsAre("3|Here"));
}

TEST_F(ResourcesTest, OnlyAPlayerWhoStandsStillPaysAndInBatchesOfATwentieth) {
    OpenFloor(R"({"name": "Site", "template": "Prefabs/Spots/BuildSite", "position": [3, 0, 0],
        "components": {"BuildSite": {"_id": 1, "_required": {"0": 500}, "_spawnStaff": true}}})");
    stage().AddMoney(510);
    Fill(carried(), Cake, 1);
    // The way to x = 6 leads across the site at x = 3, and walking through must not cost anything.
    WalkTo({6, 0, 0});
    EXPECT_EQ(money(), 510);

    Put({3, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return money() < 510; }));
    auto& site = Named<BuildSite>("Site");
    // A twentieth of 500 is 25, so one batch takes the wallet from 510 to 485.
    EXPECT_EQ(money(), 485);
    // Of those 25, 24 count at once and the last travels as a bill that counts when it lands. The
    // receivable amount already leaves that bill out, at 500 - 25 = 475, so the site cannot ask
    // for it twice.
    EXPECT_FLOAT_EQ(site.GetProgress(), 24.0f / 500);
    EXPECT_EQ(site.GetReceivableAmount(), 475);
    EXPECT_EQ(CountItems(Money), 1);

    ASSERT_TRUE(RunUntil([&] { return site.CanUnlock(); }));
    // The site takes its 500 and no more, and leaves the cake in the player's hands, as it does
    // not ask for one.
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(carried().Count(), 1);
    // A paid staff site hires again at every start.
    stage().SaveStageData();
    Reopen();
    // The player and the one hired by the paid site.
    EXPECT_EQ(FindAllInScenes<Character>().size(), 2u);
}

/// A site that takes money, 3 units along the floor from the player.
std::string Site(int price) {
    // Doubled braces are fmt's escape for literal ones, so the single pair after "0" is the one
    // place that takes the price.
    return fmt::format(R"({{"name": "Site", "template": "Prefabs/Spots/BuildSite", "position": [3, 0, 0],
        "components": {{"BuildSite": {{"_id": 1, "_required": {{"0": {}}}, "_spawnStaff": true}}}}}})",
                       price);
}

TEST_F(ResourcesTest, APaymentStartsSlowlyThenGathersPaceInGrowingBatches) {
    OpenFloor(Site(39));
    stage().AddMoney(100);
    player().transform().SetPosition({3, 0, 0});
    const double placed = Time::time();
    std::vector<double> ticks;
    std::vector<int> batches;
    // Ends once all 39 are paid, as 100 - 39 = 61, or after five seconds, so that a site that
    // stops taking money fails the test and does not hang it.
    for (int held = money(); held > 61 && Time::time() - placed < 5;) {
        RunFrames(1);
        // Frames without a payment are skipped, which leaves one entry in both lists for each
        // tick.
        if (money() == held) continue;
        ticks.push_back(Time::time() - placed);
        batches.push_back(held - money());
        held = money();
    }
    // The countdown starts at the site's 0.1 s and each tick re-arms it with 0.1 s, while it runs at
    // (s² + 0.2) times the step, s being the seconds inside; the first step compares with where the player was before.
    // Stepped at 0.02 s that puts the ticks at 0.44, 0.66, 0.82, 0.96, 1.08 s ... and the tenth at 1.50 s.
    ASSERT_EQ(ticks.size(), 23u);
    const double expected[] = {0.44, 0.66, 0.82, 0.96, 1.08};
    // Payments are noticed after a whole frame and not at the step itself, hence the small shift
    // and the tolerance: a tick due at 0.44 s may be seen from 0.415 to 0.485 s.
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(ticks[i], expected[i] + 0.01, 0.035) << i;
    EXPECT_NEAR(ticks[9], 1.51, 0.035);
    // 39 needed is less than 20 a batch, so batches grow by one every ten ticks, and the last takes what is left.
    std::vector<int> growing(9, 1);
    // Nine batches of 1, ten of 2, three of 3 and a last one of 1 make 9 + 20 + 9 + 1 = 39 in 23
    // ticks.
    growing.insert(growing.end(), 10, 2);
    growing.insert(growing.end(), {3, 3, 3, 1});
    EXPECT_EQ(batches, growing);
    // The money has left the wallet by now, but the last bill is still in the air, and the site
    // can unlock only after it lands.
    RunFor(0.5f);
    EXPECT_TRUE(Named<BuildSite>("Site").CanUnlock());
}

TEST_F(ResourcesTest, APlayerPaysWhileMovingNoFasterThanAQuarterUnitASecond) {
    // One speed on either side of the limit of 0.25 units a second.
    for (const float speed : {0.2f, 0.3f}) {
        SCOPED_TRACE(speed);
        OpenFloor(Site(10));
        stage().AddMoney(10);
        Put({2.5f, 0, 0});
        // A long drag, so that the player goes at its top speed.
        player().SetSpeed(speed);
        const Vector2 from = Vector2(Screen::size()) * 0.5f;
        finger.Press(from);
        finger.Move(from + Vector2(200, 0));
        RunFor(2.5f);
        finger.Release();
        // Shows that the player really moved, by at least 0.4 or 0.6 units. A player that stood
        // still would pay as well, and the faster case would then pass for the wrong reason.
        EXPECT_GT(player().transform().position().x, 2.5f + speed * 2);
        EXPECT_EQ(money(), speed < 0.25f ? 0 : 10);
    }
}

// Follows one bill frame by frame and compares its height with the curve expected for the share of
// the way covered. A price of 20 makes the batch a single unit, so the first payment is exactly
// one bill.
TEST_F(ResourcesTest, EachBatchsLastBillHopsFromAboveThePlayerOntoTheSite) {
    OpenFloor(Site(20));
    stage().AddMoney(20);
    player().transform().SetPosition({3.6f, 0, 0});
    auto& site = Named<BuildSite>("Site");
    ASSERT_TRUE(RunUntil([&] { return money() < 20; }));
    // One a batch, which counts only when it lands.
    EXPECT_EQ(money(), 19);
    EXPECT_EQ(site.GetProgress(), 0);
    Ref<ResourceObject> bill;
    for (const auto& each : FindAllInScenes<ResourceObject>()) {
        if (each->id() == Money) bill = each;
    }
    ASSERT_TRUE(bill);
    const Vector3 start{3.6f, 0.75f, 0};
    const Vector3 end = site.transform().position();
    const double sent = Time::time();
    float highest = 0;
    double landed = 0;
    // The time limit keeps a bill that never lands from looping here for good.
    while (IsShown(*bill) && Time::time() - sent < 1) {
        // Across the floor at an even pace, and up to 1 above the start while it covers the first half.
        const Vector3 at = bill->transform().position();
        // The way across is 0.6 long, so a bill at x = 3.3 has covered half of it. Height is
        // checked against this share and not against time, so the frame length does not matter.
        const float share = (start.x - at.x) / (start.x - end.x);
        ASSERT_GE(share, 0);
        const float rise = 1 - (1 - 2 * share) * (1 - 2 * share);
        const float fall = (2 * share - 1) * (2 * share - 1);
        // Two parabolas that meet at the top. The first half climbs from 0.75 to 1.75; the second
        // falls from 1.75 to the floor, so at a share of 0.75 the fall is 0.25 and the height
        // 1.3125.
        EXPECT_NEAR(at.y, share < 0.5f ? start.y + rise : (start.y + 1) * (1 - fall), 0.02f) << share;
        highest = std::max(highest, at.y);
        RunFrames(1);
        landed = Time::time() - sent;
    }
    EXPECT_NEAR(highest, 1.75f, 0.02f);
    // The hop began in the step of the frame in which it was sent.
    EXPECT_NEAR(landed, 0.25, FrameSeconds + 1e-3);
    EXPECT_FLOAT_EQ(site.GetProgress(), 1.0f / 20);
}

// Units of resource 7 have no bill to wait for, so each counts at once. A site that waited for a
// landing here would never get past its first requirement.
TEST_F(ResourcesTest, ABatchWhoseLastUnitHasNoItemCompletesAtOnce) {
    OpenFloor(
        R"({"name": "Site", "template": "Prefabs/Spots/BuildSite", "components": {"BuildSite": {"_id": 1, "_required": {"7": 3, "0": 2},
        "_spawnStaff": true}}})");
    stage().AddPlayerCharacterResource(7, 3);
    RunFor(3);
    // Progress runs over all the requirements together: 3 of 3 + 2 units are in, which is 0.6.
    EXPECT_FLOAT_EQ(Named<BuildSite>("Site").GetProgress(), 0.6f);
    stage().AddMoney(2);
    EXPECT_TRUE(RunUntil([] { return Named<BuildSite>("Site").CanUnlock(); }));
}

// The belt reaches from z = 3 to z = 7, where the bin stands. Both items start at z = 4 and at
// speed 2 need about 1.5 s, so three seconds are ample.
TEST_F(ResourcesTest, AConveyorCarriesItemsIntoACollectorThatTakesWhatItsReceiverWants) {
    OpenFloor(R"({"position": [5, 0, 5], "components": {"Conveyor": {"_speed": 2}, "BoxCollider": {"size": [1, 2, 4]}}},
        {"name": "Bin", "position": [5, 0, 7], "components": {"ResourceTrash": {"_trashResourceIds": [301]},
                                                             "ResourceCollector": {}, "BoxCollider": {}}})");
    int received = 0;
    Named<ResourceTrash>("Bin").onReceiveResourceEvent.Add([&](IResource&) { ++received; });
    for (const int id : {Garbage, Cake}) {
        const auto item = stage().GetResourceObject(id);
        item->transform().SetPosition({5, 0.2f, 4});
        item->gameObject().Add<ConveyorCarryTarget>();
    }
    RunFor(3);
    // Both items come to the bin, but its list names garbage alone, so the collector leaves the
    // cake in the world.
    EXPECT_EQ(received, 1);
    EXPECT_EQ(CountItems(Garbage), 0);
    EXPECT_EQ(CountItems(Cake), 1);
}

// When two areas overlap, the one entered last gets the player's goods. Once that one ends, the
// earlier area must take over without the player having to leave and enter it again.
TEST_F(ResourcesTest, AnAreaLeftOrSwitchedOffGivesWayToTheAreaThePlayerStillStandsIn) {
    const struct {
        const char* what;
        int money;
        /// Where the player goes from where both areas meet; nowhere when it stays.
        std::optional<Vector3> then;
    } cases[] = {{"the site is paid and switched off", 20, {}},
                 {"the player walks out of the site", 0, Vector3(-1, 0, 5)}};
    for (const auto& [what, money, then] : cases) {
        SCOPED_TRACE(what);
        // A site whose area reaches into the packaging table's.
        OpenFloor(R"({"name": "Packaging", "template": "Prefabs/Buildings/Packaging", "position": [0, 0, 6]},
            {"name": "Site", "template": "Prefabs/Spots/BuildSite", "position": [-2.6, 0, 4.6],
             "components": {"BuildSite": {"_id": 1, "_required": {"0": 20}, "_build": "Shed"}}},
            {"name": "Shed", "position": [8, 0, 8], "components": {"Building": {}}})");
        stage().AddMoney(money);
        // The order of the two walks counts: the first enters the table's area alone, the second
        // enters the site's while still inside the table's.
        WalkTo({-1, 0, 5});
        WalkTo({-2, 0, 5});
        // The site, entered last, is the one handed to.
        Fill(carried(), Cake, 3);
        RunFor(0.5f);
        // The table wants cakes and the player stands in its area, yet none may go there while the
        // site has precedence.
        ASSERT_EQ(carried().Count(), 3);

        if (then) WalkTo(*then);
        if (money > 0) {
            // Paying the full 20 switches the site off under the player, who does not move, so no
            // ordinary exit from the area takes place.
            ASSERT_TRUE(RunUntil([] { return !IsShown(Named<BuildSite>("Site")); }));
            EXPECT_TRUE(IsShown(Named<Building>("Shed")));
        }
        EXPECT_TRUE(RunUntil([] { return Named<ResourceConverterBuilding>("Packaging").CountResource(Cake) == 3; }, 3));
        EXPECT_TRUE(carried().IsEmpty());
    }
}

TEST_F(ResourcesTest, TheTrashCanTakesGarbageAndLeavesGoodsWithThePlayer) {
    for (const auto& [id, kept] : {std::pair(Garbage, 0), std::pair(Cake, 2), std::pair(Box, 2)}) {
        SCOPED_TRACE(id);
        OpenFloor(R"({"name": "Trash", "template": "Prefabs/Buildings/Trash", "position": [3, 0, 0]})");
        Fill(carried(), id, 2);
        WalkTo({3, 0, -0.8f});
        // Time enough for the garbage to go, and the same wait shows that cakes and boxes stay in
        // hand.
        RunFor(2);
        EXPECT_EQ(carried().Count(), kept);
    }
}

/// Bills dropped flat, in a row along x from the origin, as a full pile scatters them; the player waits far off.
class RestingTest : public ShopTest {
protected:
    // The player starts far from the origin, since somebody near would pick the bills up or keep
    // them from turning into places.
    void SetUp() override {
        OpenFloor("");
        Put({-12, 0, -12});
    }

    // Lays rows of ten with 0.6 between neighbours, so bill 13 starts at (1.8, 0.3, 0.6), each
    // turned differently. With isWatched false the bills stay whole objects until the test hands
    // them over itself.
    std::vector<Ref<ResourceObject>> Drop(int count, bool isWatched = true) {
        std::vector<Ref<ResourceObject>> bills;
        for (int i = 0; i < count; ++i) {
            const auto bill = bills.emplace_back(stage().GetResourceObject(Money));
            bill->transform().SetPosition({0.6f * static_cast<float>(i % 10), 0.3f, 0.6f * static_cast<float>(i / 10)});
            bill->transform().SetRotation(Math::AngleAxis(static_cast<float>(i * 37), Axis::Up));
            bill->SetPickableWithDelay(false, true, 0.5f);
            if (isWatched) stage().restingItems().Watch(*bill);
        }
        return bills;
    }
    // Looks the stage up on each call, so no reference is held to one that has since been
    // replaced.
    static std::size_t Places() { return FindInScenes<Stage>()->restingItems().Count(Money); }
};

// Takes the same picture twice, with the bills as objects and then as places, and expects next to
// no difference. Both need the same viewpoint, so the player walks to its spot before the first
// and stays there.
TEST_F(RestingTest, BillsAtRestLieAsPlacesThatLookTheSameUntilThePlayerTakesThemWhole) {
    const auto bills = Drop(30, false);
    WalkTo({2.7f, 0, -4});
    RunFor(3);
    ASSERT_TRUE(std::ranges::all_of(bills, [](const auto& bill) { return bill->isAtRest(); }));
    // Out of the picture, which stands still.
    player().gameObject().SetActive(false);
    const Bitmap whole = Shoot();

    for (const auto& bill : bills) stage().restingItems().Watch(*bill);
    RunFrames(2);
    EXPECT_EQ(Places(), 30u);
    // A reference to a destroyed object converts to false, which shows that the bills were
    // replaced and not merely hidden.
    EXPECT_TRUE(std::ranges::none_of(bills, [](const auto& bill) { return static_cast<bool>(bill); }))
        << "their objects are gone";
    const Bitmap placed = Shoot();
    player().gameObject().SetActive(true);
    const auto differ = std::ranges::count_if(std::views::iota(std::size_t{0}, whole.pixels().size()),
                                              [&](auto i) { return whole.pixels()[i] != placed.pixels()[i]; });
    EXPECT_LT(differ, 20) << "of " << whole.pixels().size() << " pixels";
    // Counting covers places as well as objects, so the swap neither loses a bill nor counts one
    // twice.
    EXPECT_EQ(CountItems(Money), 30);

    // The rows lie at z = 0, 0.6 and 1.2. Two passes along the outer ones also reach the row
    // between them.
    for (const float z : {0.0f, 1.2f}) {
        WalkTo({-1, 0, z});
        WalkTo({6.5f, 0, z});
    }
    RunFor(1);
    EXPECT_EQ(money(), 30);
    EXPECT_EQ(CountItems(Money), 0);
}

TEST_F(RestingTest, ABillThatComesToRestOnASquareAlreadyDrawnIsDrawnAndBillsTakenAreNot) {
    // Returns to the same spot before each picture so that the views can be compared, and switches
    // the player back on afterwards so that it can walk again.
    const auto shoot = [&] {
        // Out of the picture, which stands still.
        WalkTo({2.7f, 0, -4});
        RunFor(3);
        player().gameObject().SetActive(false);
        const Bitmap picture = Shoot();
        player().gameObject().SetActive(true);
        return picture;
    };
    // The pixels that differ around where the bills lie, away from the money shown on the screen.
    const auto differ = [](const Bitmap& one, const Bitmap& other) {
        const Vector3 low = Camera::Main()->WorldToScreenPoint({-0.5f, 0, -0.5f});
        const Vector3 high = Camera::Main()->WorldToScreenPoint({6, 0, 1.7f});
        int count = 0;
        // Screen axes may run against the world's, so the two projected corners are sorted before
        // looping.
        for (int y = Math::FloorToInt(std::min(low.y, high.y)); y <= Math::FloorToInt(std::max(low.y, high.y)); ++y) {
            for (int x = Math::FloorToInt(std::min(low.x, high.x)); x <= Math::FloorToInt(std::max(low.x, high.x));
                 ++x) {
                count += one.At(x, y) != other.At(x, y);
            }
        }
        return count;
    };
    const Bitmap bare = shoot();
    const auto bills = Drop(30, false);
    const Bitmap whole = shoot();
    ASSERT_TRUE(std::ranges::all_of(bills, [](const auto& bill) { return bill->isAtRest(); }));
    // The bills must change far more pixels than the 20 tolerated below, or the later comparisons
    // would pass with nothing drawn at all.
    ASSERT_GT(differ(bare, whole), 1000);

    // The second bill lies on the first one's square, which is drawn before the second becomes a place.
    for (const auto& bill : bills) {
        if (bill != bills[1]) stage().restingItems().Watch(*bill);
    }
    RunFrames(2);
    ASSERT_EQ(Places(), 29u);
    // Draws the square while it holds 29 places. The last bill then has to show up on a square
    // that has been drawn without it.
    Shoot();
    stage().restingItems().Watch(*bills[1]);
    RunFrames(2);
    ASSERT_EQ(Places(), 30u);
    EXPECT_LT(differ(whole, shoot()), 20);

    for (const float z : {0.0f, 1.2f}) {
        WalkTo({-1, 0, z});
        WalkTo({6.5f, 0, z});
    }
    RunFor(1);
    ASSERT_EQ(money(), 30);
    // With everything taken, the floor must look as it did before the first bill, with no picture
    // of one left over.
    EXPECT_LT(differ(bare, shoot()), 20);
}

TEST_F(RestingTest, AScatteredBillStopsSpinningAndLiesAsAPlaceWithinSeconds) {
    // As a full pile scatters a payment: thrown from two metres up, outwards and turning.
    constexpr int Count = 12;
    for (int i = 0; i < Count; ++i) {
        const float turn = 2 * Math::Pi * static_cast<float>(i) / Count;
        // A ring of directions that also waves up and down three times: bill 1, at 30 degrees,
        // gets (0.87, 0.5, 0.5). Their lengths differ, so the direction is normalized before it is
        // scaled to a push of equal strength.
        const Vector3 out(std::cos(turn), 0.5f * std::sin(3 * turn), std::sin(turn));
        const auto bill = stage().GetResourceObject(Money);
        bill->transform().SetPosition(Vector3(0, 2, 0) + out);
        bill->Find<Body>()->AddForce(Math::Normalized(out) * 200.0f);
        bill->SetPickableWithDelay(false, true, 0.5f);
        stage().restingItems().Watch(*bill);
    }
    RunFor(4.5f);
    EXPECT_EQ(Places(), static_cast<std::size_t>(Count));
}

// At 1.75 units the visitor is near enough for the bill to be made whole but too far away to pick
// it up, which is why the wallet is still empty at the end.
TEST_F(RestingTest, ABillMadeWholeForOneWhoPassesByLiesAsAPlaceAgainOnceTheyHaveGone) {
    Drop(1);
    RunFor(3);
    ASSERT_EQ(Places(), 1u);
    WalkTo({0, 0, -1.75f});
    RunFor(1);
    EXPECT_EQ(Places(), 0u) << "whole while somebody stands near";
    EXPECT_EQ(CountItems(Money), 1);
    WalkTo({-6, 0, -1.75f});
    RunFor(1);
    EXPECT_EQ(Places(), 1u);
    EXPECT_EQ(money(), 0);
}

TEST_F(RestingTest, ManyBillsMadeWholeAtOnceAreAllThereWhateverElseIsAwake) {
    constexpr int Count = 1000;
    // A thousand on one spot, so that one step makes them all whole, with a body awake beside the player's; laid
    // asleep one by one, so that the physics has never had so many awake.
    for (int i = 0; i < Count; ++i) {
        const auto bill = stage().GetResourceObject(Money);
        bill->transform().SetPosition({0.1f, 0, 0.1f});
        bill->Find<Body>()->Sleep();
        bill->SetPickableWithDelay(false, true, 0.5f);
        stage().restingItems().Watch(*bill);
    }
    RunFor(1);
    ASSERT_EQ(Places(), static_cast<std::size_t>(Count));
    // Dropped from a height of 30, the body is still falling, and so awake, when the bills are
    // made whole.
    const auto drop = [](float x) {
        const auto falling = SceneObject::Create("Falling");
        falling->transform().SetPosition({x, 30, 10});
        falling->Add<Body>();
        falling->Add<BoxCollider>();
    };
    drop(10);
    Put({0, 0, 0});
    drop(12);
    // Two frames turn all thousand places back into objects; the count checked next shows that
    // none is lost on the way.
    RunFrames(2);
    EXPECT_EQ(Places(), 0u);
    EXPECT_EQ(CountItems(Money), Count);
    RunFor(1);
    EXPECT_EQ(money(), Count);
}

TEST_F(ResourcesTest, ABillOfAnIdThatTheShopCannotMakeStaysWhole) {
    OpenFloor(R"({"name": "Stray", "template": "DefaultTheme/Prefabs/ResourceObjects/ResourceObject_000",
        "position": [0, 0.3, 0], "components": {"ResourceObject": {"_id": 299}}})");
    // The player is kept far off, so that nearness cannot be the reason why this bill stays whole.
    Put({-12, 0, -12});
    auto& stray = Named<ResourceObject>("Stray");
    stray.SetPickableWithDelay(false, true, 0.5f);
    stage().restingItems().Watch(stray);
    RunFor(3);
    // Counts places of every id, so the bill has not been filed under another one either.
    EXPECT_EQ(stage().restingItems().Count(), 0u);
    EXPECT_TRUE(IsShown(stray));
}

TEST_F(RestingTest, ASquareOfFloorShowsSoManyPlacesAndKeepsTheRestUnderThem) {
    // A hundred bills, each lying apart from the others, on one square metre.
    constexpr int Count = 100;
    static_assert(Count > RestingItems::MostShownInACell);
    const auto bills = Drop(Count);
    for (int i = 0; i < Count; ++i) {
        // Moved before any frame has run, the bills fall within x from 0.1 to 0.892 and z from 0.2
        // to 0.26, inside a single square metre.
        bills[i]->transform().SetPosition(
            {0.1f + 0.008f * static_cast<float>(i), 0.3f, 0.2f + 0.01f * static_cast<float>(i % 7)});
    }
    RunFor(3);
    ASSERT_EQ(Places(), static_cast<std::size_t>(Count));
    int cells = 0;
    // A cell passes on the places it shows, cut off at the limit, together with the full count, so
    // bills beyond the limit exist only in that number.
    stage().restingItems().ForEachCell([&](int, std::span<const RestingItems::Place> shown, std::size_t count) {
        ++cells;
        EXPECT_EQ(shown.size(), RestingItems::MostShownInACell);
        EXPECT_EQ(count, static_cast<std::size_t>(Count));
    });
    EXPECT_EQ(cells, 1);
    EXPECT_EQ(CountItems(Money), Count);
    WalkTo({0.5f, 0, 0.5f});
    RunFor(2);
    // The player gets the whole hundred, including those that were only counted and never shown.
    EXPECT_EQ(money(), Count);
    EXPECT_EQ(CountItems(Money), 0);
}

// Checks for leftovers by comparing the number of live objects after many rounds with the number
// after two. Each round must destroy as many objects as it makes, while the count of places goes
// on growing.
TEST_F(RestingTest, BillsThatComeToRestUnderThoseShownLeaveNothingBehind) {
    // Round after round of bills on one square that already shows all it may: each is made, rests, is set aside as a
    // count and has its object destroyed. What a bill at rest costs in bytes is measured by the night soak.
    constexpr int Count = 60;
    const auto round = [&] {
        const auto bills = Drop(Count);
        for (int i = 0; i < Count; ++i) {
            bills[i]->transform().SetPosition(
                {0.1f + 0.013f * static_cast<float>(i), 0.3f, 0.2f + 0.01f * static_cast<float>(i % 7)});
        }
        RunFor(3);
        EXPECT_TRUE(std::ranges::none_of(bills, [](const auto& bill) { return static_cast<bool>(bill); }));
    };
    const auto objects = [] { return Shared<World>().objectCount(); };
    // The first rounds fill the pools and the square.
    round();
    round();
    const std::size_t before = objects();
    constexpr int Rounds = 8;
    for (int i = 0; i < Rounds; ++i) round();
    // Ten rounds of 60 in all, the two before the measurement included, make 600 places.
    ASSERT_EQ(Places(), static_cast<std::size_t>((Rounds + 2) * Count));
    EXPECT_EQ(objects(), before);
    std::size_t shown = 0;
    stage().restingItems().ForEachCell(
        [&](int, std::span<const RestingItems::Place> places, std::size_t) { shown += places.size(); });
    EXPECT_LE(shown, RestingItems::MostShownInACell);
}

// Saves bills in every state they can be in, at rest, piled up, kept whole by a bystander and in
// mid-air, 183 in all. After reopening, each must be a place near where it lay.
TEST_F(RestingTest, MoneyOnTheFloorIsSavedAndComesBackAtRestWhereItLayAndCanAllBeTaken) {
    struct Group {
        const char* what;
        int count;
        std::function<void(ResourceObject& bill, int index)> drop;
    };
    // The middle of the square from 7 to 8. The next group spreads from 7.2 to 7.69 in x and from
    // 7.2 to 7.6 in z, so it stays on the same square.
    const Vector3 spot(7.5f, 0.3f, 7.5f);
    const Group groups[] = {
        {"at rest", 30,
         [](ResourceObject& bill, int i) {
             bill.transform().SetPosition({1 + 0.6f * static_cast<float>(i % 10), 0.3f, 2 + 0.6f * (i / 10)});
         }},
        {"more on one spot than a square shows", 100,
         [&](ResourceObject& bill, int) { bill.transform().SetPosition(spot); }},
        {"spread over that square", 40,
         [&](ResourceObject& bill, int i) {
             bill.transform().SetPosition(spot + Vector3(0.07f * (i % 8) - 0.3f, 0, 0.1f * (i / 8) - 0.3f));
         }},
        {"whole beside one who stands there", 5,
         [](ResourceObject& bill, int i) {
             bill.transform().SetPosition({-5 + 0.5f * i, 0.3f, 5});
         }},
        {"in the air", 8,
         [](ResourceObject& bill, int i) {
             bill.transform().SetPosition({-6 + 0.6f * i, 1.5f, -4});
             bill.Find<Body>()->SetVelocity({0, 4, 0});
         }},
    };
    // Somebody stands by the whole ones, so that they are not set aside.
    const auto bystander = SceneObject::Create("Bystander");
    bystander->transform().SetPosition({-4, 0.5f, 6});
    // Kinematic, so that neither gravity nor the bills move it from its post, 1 to 1.5 units from
    // the five bills.
    bystander->Add<Body>([](Body& body) { body.SetKinematic(true); });
    bystander->Add<BoxCollider>();

    int total = 0;
    std::vector<Ref<ResourceObject>> dropped;
    // Iterating by reference is needed, as the last group is recognised below by its address in
    // the array.
    for (const Group& group : groups) {
        // The others are at rest by the time that these are thrown up.
        if (&group == &groups[4]) RunFor(4);
        for (int i = 0; i < group.count; ++i) {
            const auto bill = dropped.emplace_back(stage().GetResourceObject(Money));
            group.drop(*bill, i);
            bill->SetPickableWithDelay(false, true, 0.5f);
            stage().restingItems().Watch(*bill);
        }
        total += group.count;
    }
    RunFrames(3);
    ASSERT_GT(dropped.back()->transform().position().y, 1.5f) << "still rising";
    ASSERT_EQ(CountItems(Money), total);
    // The 8 in the air cannot be places yet. Being below total - 8 means that at least one of the
    // bystander's bills is whole too.
    ASSERT_LT(stage().restingItems().Count(Money), static_cast<std::size_t>(total - 8)) << "some are whole";
    // Where they lie, or will once they have come down.
    std::vector<Vector3> before = LyingItems(Money);
    for (Vector3& place : before) {
        // A bill caught in mid-air is expected on the floor straight below, at the height of one
        // at rest.
        if (place.y > 0.1f) place.y = 0.02f;
    }
    stage().SaveStageData();

    Reopen();
    Put({-12, 0, -12});
    RunFor(1);
    EXPECT_EQ(stage().restingItems().Count(Money), static_cast<std::size_t>(total)) << "all at rest, as places";
    const std::vector<Vector3> after = LyingItems(Money);
    EXPECT_EQ(std::ssize(after), total);
    // Those that lie under others lie at the places of those shown, which need not be those that they lay under.
    const auto isNearAnyOf = [](const std::vector<Vector3>& places) {
        // Keeps a reference to the vector, which must outlive the returned predicate; both vectors
        // used here last to the end of the test.
        return [&places](const Vector3& place) {
            return std::ranges::any_of(places, [&](const Vector3& each) { return glm::distance(each, place) < 0.01f; });
        };
    };
    // Checked in both directions: the first loop finds a bill that went missing from its spot, the
    // second one that turned up where none lay.
    for (const Vector3& place : before) EXPECT_PRED1(isNearAnyOf(after), place);
    for (const Vector3& place : after) EXPECT_PRED1(isNearAnyOf(before), place);

    // Puts the player on each place in turn, so nothing depends on a walking route that covers all
    // the groups.
    for (const Vector3& place : after) Put(place);
    RunFor(1);
    EXPECT_EQ(money(), total);
    EXPECT_EQ(CountItems(Money), 0);
}

TEST_F(RestingTest, BillsUnderSceneryThatAppearsArePushedOutAsWholeOnesWouldBe) {
    Drop(10);
    RunFor(3);
    ASSERT_EQ(Places(), 10u);
    const auto wall = SceneObject::Create("Wall");
    wall->transform().SetPosition({1.5f, 0.5f, 0});
    wall->Add<BoxCollider>([](BoxCollider& box) { box.SetSize({2, 1, 2}); });
    RunFor(3);
    // The same centre and size as the wall, which makes any bill still inside it fail the check.
    const Bounds covered{{1.5f, 0.5f, 0}, {2, 1, 2}};
    for (const Vector3& place : LyingItems(Money)) EXPECT_FALSE(covered.Contains(place)) << place.x;
    // Being pushed out may move bills but must not lose or double any.
    EXPECT_EQ(CountItems(Money), 10);
}

} // namespace
} // namespace VavuroVero
