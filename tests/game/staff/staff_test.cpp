#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_trash.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/shop_test.h"
#include "game/staff/staff_controller.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using State = StaffController::ActionState;

constexpr std::string_view Machine =
    R"({"name": "Machine", "template": "Prefabs/Buildings/Machine", "position": [-6, 0, 10]})";
constexpr std::string_view Table =
    R"({"name": "Table", "template": "Prefabs/Buildings/Table", "position": [-6, 0, 0]})";
constexpr std::string_view Trash =
    R"({"name": "Trash", "template": "Prefabs/Buildings/Trash", "position": [-10, 0, 4]})";

class StaffTest : public ShopTest {
protected:
    static std::string Counter(int capacity) {
        return fmt::format(
            R"({{"name": "Counter", "template": "Prefabs/Buildings/Counter", "position": [2, 0, 6], "components": {{
            "StackCashRegisterBuilding": {{"_required": {{"201": {}}}, "_minRequest": 2, "_maxRequest": 3}}}}}})",
            capacity);
    }
    /// Opens the floor with the player out of the way, and hires one who may do those jobs.
    StaffController& Hire(std::string_view objects, std::string_view jobs) {
        WriteContent(
            "Test/Staff.json",
            fmt::format(
                R"({{"template": "Prefabs/Characters/Staff", "components": {{"StaffController": {{"_availibleAction": {}}}}}}})",
                jobs));
        OpenFloor(objects, R"("_staffPrefabs": ["@Test/Staff"])");
        Put({15, 0, 15});
        return *stage().SpawnStaff();
    }
    static StackController& LoadOf(const StaffController& staff) { return *staff.character()->TryGetStackController(); }
};

TEST_F(StaffTest, OneWorkerKeepsAWholeShopSellingWithNobodySteering) {
    Hire(fmt::format("{},{},{},{}", Machine, Counter(6), Table, Trash), "-1");
    int sales = 0;
    int binned = 0;
    Named<StackCashRegisterBuilding>("Counter").onCheckoutCompleteEvent.Add([&](Character&) { ++sales; });
    Named<ResourceTrash>("Trash").onReceiveResourceEvent.Add([&](IResource& item) { binned += item.id() == Garbage; });
    // A third group can sit only after the table has been cleared twice.
    EXPECT_TRUE(RunUntil([&] { return sales >= 7; }, 600)) << sales;
    EXPECT_GE(binned, 4);
}

TEST_F(StaffTest, TakesOnlyTheJobsThatItsFlagsAllow) {
    const std::pair<const char*, State> cases[] = {{R"(["Operate"])", State::Operate},
                                                   {R"(["CarryProduct"])", State::Pick},
                                                   {R"(["CarryMaterial", "CarryGarbage"])", State::Sleep},
                                                   {"0", State::Idle}};
    for (const auto& [jobs, state] : cases) {
        const StaffController& staff = Hire(fmt::format("{},{}", Machine, Counter(6)), jobs);
        Deliver("Counter", Cake, 1);
        RunFor(1.2f);
        EXPECT_EQ(staff.actionState(), state) << jobs;
    }
}

TEST_F(StaffTest, TheLoadDecidesWhereItGoesEvenAfterAnIdleSpell) {
    const StaffController& staff = Hire(fmt::format("{},{}", Machine, Trash), "-1");
    Named("Trash").SetActive(false);
    Fill(LoadOf(staff), Garbage, 2);
    RunFor(10);
    Named("Trash").SetActive(true);
    EXPECT_TRUE(RunUntil([] { return CountItems(Garbage) == 0; }, 15));
}

TEST_F(StaffTest, GivesUpOnAFullCounterAndFreesItsHandsForOtherWork) {
    const StaffController& staff =
        Hire(fmt::format("{},{},{}", Counter(2), Table, Trash), R"(["CarryProduct", "CarryGarbage"])");
    StackController& dishes = *Named<ResourceConsumeBuilding>("Table").TryGetStackController();
    dishes.RestoreAndOffer(std::vector{Garbage});
    Fill(LoadOf(staff), Cake, 3);
    EXPECT_TRUE(RunUntil([] { return CountItems(Garbage) == 0; }, 45));
    EXPECT_EQ(CountItems(Cake), 2);
}

} // namespace
} // namespace VavuroVero
