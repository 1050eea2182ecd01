/*
 * Watches what a hired worker does on a small floor: which jobs its flags let it take, how much it
 * picks up, and what becomes of a load that nobody has room for. Hire writes the worker's
 * template, opens the floor with the given buildings, sends the player to a corner and spawns the
 * worker. The tests then prepare stacks with Fill and Deliver, attach counters to the buildings'
 * events and run the game until a state or a count is reached. Those handlers write into locals of
 * the test, so they count only what happens after they were added.
 */
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_trash.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/shop_test.h"
#include "game/staff/staff_controller.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using State = StaffController::ActionState;

// The positions of these buildings are shared by the tests, and a test that needs another place or
// setting writes its own JSON under the same name.
constexpr std::string_view Machine =
    R"({"name": "Machine", "template": "Prefabs/Buildings/Machine", "position": [-6, 0, 10]})";
constexpr std::string_view Table =
    R"({"name": "Table", "template": "Prefabs/Buildings/Table", "position": [-6, 0, 0]})";
constexpr std::string_view Trash =
    R"({"name": "Trash", "template": "Prefabs/Buildings/Trash", "position": [-10, 0, 4]})";

class StaffTest : public ShopTest {
protected:
    // The capacity becomes the required amount of item 201, which is Cake, so Counter(2) has room
    // for two cakes.
    static std::string Counter(int capacity) {
        return fmt::format(
            R"({{"name": "Counter", "template": "Prefabs/Buildings/Counter", "position": [2, 0, 6], "components": {{
            "StackCashRegisterBuilding": {{"_required": {{"201": {}}}, "_minRequest": 2, "_maxRequest": 3}}}}}})",
            capacity);
    }
    /// Opens the floor with the player out of the way, and hires one who may do those jobs.
    StaffController& Hire(std::string_view objects, std::string_view jobs) {
        // The template must be on disk before the floor opens, because the stage's settings refer
        // to it. The jobs are raw JSON: a list of flag names, or a number such as -1, which has
        // all bits set, or 0, which has none.
        WriteContent(
            "Test/Staff.json",
            fmt::format(
                R"({{"template": "Prefabs/Characters/Staff", "components": {{"StaffController": {{"_availibleAction": {}}}}}}})",
                jobs));
        // This setting overrides the staff list that the floor's own template gives.
        OpenFloor(objects, R"("_staffPrefabs": ["@Test/Staff"])");
        // The floor reaches 20 from its middle to each side, so this corner is still on it but far
        // from the buildings, and the player neither serves nor carries.
        Put({15, 0, 15});
        // The worker belongs to the floor just opened, so the reference ends with the next call of
        // Hire.
        return *stage().SpawnStaff();
    }
    static StackController& LoadOf(const StaffController& staff) { return *staff.character()->TryGetStackController(); }
};

TEST_F(StaffTest, OneWorkerKeepsAWholeShopSellingWithNobodySteering) {
    Hire(fmt::format("{},{},{},{}", Machine, Counter(6), Table, Trash), "-1");
    int sales = 0;
    int binned = 0;
    Named<StackCashRegisterBuilding>("Counter").onCheckoutCompleteEvent.Add([&](Character&) { ++sales; });
    // The comparison adds one for garbage and nothing for other items.
    Named<ResourceTrash>("Trash").onReceiveResourceEvent.Add([&](IResource& item) { binned += item.id() == Garbage; });
    // A third group can sit only after the table has been cleared twice.
    EXPECT_TRUE(RunUntil([&] { return sales >= 7; }, 600)) << sales;
    EXPECT_GE(binned, 4);
}

TEST_F(StaffTest, TakesOnlyTheJobsThatItsFlagsAllow) {
    // On a floor with just a machine and a counter, the third worker's jobs offer nothing to do
    // and it goes to sleep, while a worker with no flags at all stays idle.
    const std::pair<const char*, State> cases[] = {{R"(["Operate"])", State::Operate},
                                                   {R"(["CarryProduct"])", State::Pick},
                                                   {R"(["CarryMaterial", "CarryGarbage"])", State::Sleep},
                                                   {"0", State::Idle}};
    for (const auto& [jobs, state] : cases) {
        // Each case gets a fresh floor and a fresh worker, so no state passes from one to the
        // next.
        const StaffController& staff = Hire(fmt::format("{},{}", Machine, Counter(6)), jobs);
        // One cake gives the operator something to sell, and with a capacity of six the counter
        // still has room for the carrier's goods.
        Deliver("Counter", Cake, 1);
        RunFor(1.2f);
        EXPECT_EQ(staff.actionState(), state) << jobs;
    }
}

TEST_F(StaffTest, TakesNoMoreThanTheReceiverHasRoomFor) {
    StaffController& staff = Hire(fmt::format("{},{}", Machine, Counter(2)), R"(["CarryProduct"])");
    staff.SetParameter(3, 4);
    StackController& made = *Named<Building>("Machine").TryGetStackController();
    // Four cakes lie ready and the counter takes two, so it is the room and not the supply that
    // limits the load.
    Fill(made, Cake, 4);
    const auto& stock = *Named<StackCashRegisterBuilding>("Counter").TryGetStackController();
    ASSERT_TRUE(RunUntil([&] { return stock.Count() == 2; }, 30));
    // The extra second gives the worker time to fetch more, which it must not do while the counter
    // is full.
    RunFor(1);
    EXPECT_EQ(LoadOf(staff).Count(), 0);
    // Two of the four are left after the delivery. The machine may have added some of its own,
    // hence no exact count.
    EXPECT_GE(made.Count(), 2);
}

TEST_F(StaffTest, AReceiverWithNoRoomKeepsItWaitingAWhileAndNothingIsThrownAway) {
    StaffController& staff = Hire(fmt::format("{},{},{}", Machine, Counter(2), Trash), R"(["CarryProduct"])");
    staff.SetParameter(3, 4);
    Fill(*Named<Building>("Machine").TryGetStackController(), Cake, 4);
    int binned = 0;
    Named<ResourceTrash>("Trash").onReceiveResourceEvent.Add([&](IResource&) { ++binned; });
    // Both conditions matter: the load has to be complete and still on its way when the counter is
    // filled behind its back.
    ASSERT_TRUE(RunUntil([&] { return staff.actionState() == State::Carry && LoadOf(staff).Count() == 2; }, 30));
    // Somebody else fills the counter while it is on its way.
    Deliver("Counter", Cake, 2);
    const Vector3 counter = Named("Counter").transform().position();
    ASSERT_TRUE(RunUntil([&] { return glm::distance(staff.transform().position(), counter) < 3; }, 20));
    // Nine seconds after it came near, the worker still waits. Thirty seconds later it must have
    // given up, so its patience has to end between 9 and 39 seconds.
    RunFor(9);
    EXPECT_EQ(staff.actionState(), State::Carry);
    // Then it goes on to other work, and keeps what it carries.
    RunFor(30);
    EXPECT_NE(staff.actionState(), State::Carry);
    EXPECT_EQ(LoadOf(staff).Count(), 2);
    // There is a trash can on this floor, so a worker that got rid of its load there would show up
    // in this count.
    EXPECT_EQ(binned, 0);
}

TEST_F(StaffTest, ALoadLeftFromAnEarlierJobGoesWhereThereIsRoomForIt) {
    const StaffController& staff = Hire(fmt::format("{},{}", Counter(6), Trash), R"(["CarryProduct"])");
    // The load is put straight into the worker's hands. With no machine on the floor, the two
    // cakes that reach the counter can only be these.
    Fill(LoadOf(staff), Cake, 2);
    const auto& stock = *Named<StackCashRegisterBuilding>("Counter").TryGetStackController();
    EXPECT_TRUE(RunUntil([&] { return stock.Count() == 2; }, 15));
    EXPECT_EQ(LoadOf(staff).Count(), 0);
}

TEST_F(StaffTest, ALoadThatNobodyHasRoomForIsPutBackSoThatADirtyTableIsCleaned) {
    // A queue waits from the start, so that the counter cannot sell before the table is clean.
    const std::string counter = R"({"name": "Counter", "template": "Prefabs/Buildings/Counter", "position": [2, 0, 6],
        "components": {"StackCashRegisterBuilding": {"_required": {"201": 6}, "_minRequest": 2, "_maxRequest": 3,
        "_prewarm": true}}})";
    const StaffController& staff = Hire(fmt::format("{},{},{},{}", Machine, counter, Table, Trash), "-1");
    Fill(LoadOf(staff), Cake, 1);
    // Six cakes fill the counter to its limit, so the one in the worker's hands has no receiver.
    Deliver("Counter", Cake, 6);
    auto& table = Named<ResourceConsumeBuilding>("Table");
    // The table is made dirty by hand, and without this garbage the wait below would have to rely
    // on customers.
    ASSERT_TRUE(table.TryGetStackController()->TryOfferWithHop(*stage().GetResourceObject(Garbage)));
    int sales = 0;
    int binnedGarbage = 0;
    int binnedGoods = 0;
    Named<StackCashRegisterBuilding>("Counter").onCheckoutCompleteEvent.Add([&](Character&) { ++sales; });
    // The conditional picks one of the two counters and the increment applies to it; whatever is
    // not garbage counts as goods.
    Named<ResourceTrash>("Trash").onReceiveResourceEvent.Add(
        [&](IResource& item) { ++(item.id() == Garbage ? binnedGarbage : binnedGoods); });

    EXPECT_TRUE(RunUntil([&] { return binnedGarbage >= 1 && sales >= 1; }, 120))
        << "garbage " << binnedGarbage << ", sales " << sales << ", load " << LoadOf(staff).Count() << ", state "
        << EnumName(staff.actionState());
    // The surplus cake must end neither in the trash nor on the floor.
    EXPECT_EQ(binnedGoods, 0);
    EXPECT_TRUE(LyingItems(Cake).empty());
}

TEST_F(StaffTest, HandsOnlyItsJobsItemsAndOnlyAtItsJobsBuilding) {
    // A trash can that takes cakes too stands between the machine and the counter.
    const std::string trash = R"({"name": "Trash", "template": "Prefabs/Buildings/Trash", "position": [-2, 0, 8],
        "components": {"ResourceTrash": {"_trashResourceIds": [301, 201]}}})";
    // The worker's way leads past a receiver that would accept its cakes, so only the choice of
    // building by job keeps them out of it.
    const StaffController& staff = Hire(fmt::format("{},{},{}", Machine, Counter(6), trash), R"(["CarryProduct"])");
    int binned = 0;
    Named<ResourceTrash>("Trash").onReceiveResourceEvent.Add([&](IResource&) { ++binned; });
    const auto& stock = *Named<StackCashRegisterBuilding>("Counter").TryGetStackController();
    // Six is the counter's limit, so by then the whole stock has gone past the trash can.
    ASSERT_TRUE(RunUntil([&] { return stock.Count() >= 6; }, 120));
    EXPECT_EQ(binned, 0);
    EXPECT_NE(staff.actionState(), State::Carry);
}

} // namespace
} // namespace VavuroVero
