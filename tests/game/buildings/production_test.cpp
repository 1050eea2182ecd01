/*
 * Checks the machine that makes items on a timer and the converter that turns inputs into a box,
 * each on a small floor described in JSON. A test opens the floor, optionally with a save, moves
 * the player or delivers items, lets game time run, and then compares item counts with the
 * buildings' records. Several tests save and reopen midway, so the same numbers must survive a
 * reload.
 */
#include "game/buildings/resource_converter_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/shop_test.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;

class ProductionTest : public ShopTest {
protected:
    // The fields are spliced in behind the last default, so they must be empty or begin with a
    // comma. The defaults make 2 items every 3 s, up to 5.
    void OpenMachine(std::string_view fields, std::string_view save = {}) {
        OpenFloor(
            fmt::format(
                R"({{"name": "Machine", "template": "Prefabs/Buildings/Machine", "position": [0, 0, 8], "components": {{
            "ResourceGeneratorBuilding": {{"_interval": 3, "_generatePerOnce": 2, "_maxGenerateAmount": 5{}}}}}}})",
                fields),
            {}, save);
    }
    // As in OpenMachine, fields need a leading comma. By default four cakes make one box, with 1 s
    // as the interval.
    void OpenPackaging(std::string_view fields = {}, std::string_view save = {}) {
        OpenFloor(
            fmt::format(
                R"({{"name": "Packaging", "template": "Prefabs/Buildings/Packaging", "position": [0, 0, 8], "components": {{
            "ResourceConverterBuilding": {{"_requiredResources": {{"201": 4}}, "_interval": 1{}}}}}}})",
                fields),
            {}, save);
    }
    static auto& machine() { return Named<ResourceGeneratorBuilding>("Machine"); }
    static auto& packaging() { return Named<ResourceConverterBuilding>("Packaging"); }
};

TEST_F(ProductionTest, AMachineMakesABatchEachIntervalUpToItsLimitAndUpgradesChangeBoth) {
    OpenMachine("");
    // The checks fall at about 1, 4, 7 and 10 s. The first batch is there within the first second,
    // and the third adds only one item, since 4 + 2 would pass the limit of 5.
    for (const int expected : {2, 4, 5, 5}) {
        RunFor(1);
        EXPECT_EQ(CountItems(Cake), expected);
        RunFor(2.05f);
    }
    BuildingOptionData option;
    option.upgradeParameters = {{{}, BuildingUpgradeType::SpeedPercent, 50},
                                {{}, BuildingUpgradeType::SalePrice, 1},
                                {{}, BuildingUpgradeType::Capacity, 20}};
    machine().SetUpgradeData(&option);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("この施設に対応していない強化:SalePrice"));
    RunFor(3.5f);
    // The 5 from before and three batches of 2: with 50 percent off, the interval is 1.5 s, so
    // batches at about 0, 1.5 and 3 s fit into 3.5 s. The raised capacity leaves room for them.
    EXPECT_EQ(CountItems(Cake), 11);
}

TEST_F(ProductionTest, AMachineUsesOneRecipeForEachCycleAndRestoresWithoutUsingAny) {
    const auto recipe = R"(, "_requiredResources": {"301": 2})";
    OpenMachine(recipe);
    Deliver("Machine", Garbage, 3);
    RunFrames(1);
    // Saved while the new items are still in the air.
    stage().SaveStageData();
    Reopen();
    // Long enough for two more cycles, but the one garbage left of three is short of the two that
    // a cycle needs.
    RunFor(7);
    EXPECT_EQ(CountItems(Cake), 2);
    EXPECT_EQ(AmountOf(machine().GetData().currentResources, Garbage), 1);
}

TEST_F(ProductionTest, AMachineWithoutAStackThrowsItemsThatCountUntilTheyArePickedUp) {
    // With a size of zero all items are thrown to one point, 5 to the side of the machine, which
    // is where the player is put below.
    OpenMachine(R"(, "_stackController": null, "_prewarm": true, "_generateBounds": {"center": [5, 1, 0], "size": 0})");
    player().SetCapacity(3);
    Put({5, 0, 8});
    EXPECT_EQ(CountItems(Cake), 5);
    EXPECT_TRUE(carried().IsEmpty());
    RunFor(9);
    EXPECT_EQ(carried().Count(), 3);
    // Three carried and five lying: items in the player's hands no longer count towards the limit,
    // so the machine fills up again.
    EXPECT_EQ(CountItems(Cake), 8);
}

TEST_F(ProductionTest, TheConverterBoxesItsInputsOnlyWhileSomebodyWorksAtIt) {
    OpenPackaging();
    Deliver("Packaging", Cake, 5);
    RunFor(3);
    EXPECT_EQ(CountItems(Box), 0);

    PutAt("WorkArea");
    // Stops halfway through a box, with two of the four cakes taken in.
    ASSERT_TRUE(RunUntil([] { return packaging().CountResource(Cake) == 3; }));
    Put({});
    RunFor(3);
    EXPECT_FALSE(packaging().CanTake());
    // One more cake may still go in after the player has left, hence at least 2 and not exactly 3.
    EXPECT_GE(packaging().CountResource(Cake), 2);

    // With no capacity the player can work here without carrying the finished box away.
    player().SetCapacity(0);
    PutAt("WorkArea");
    RunFor(3);
    EXPECT_THAT(packaging().GetData().generatedResourceIds, ElementsAre(Box));
    // Five delivered less the four in the box.
    EXPECT_THAT(packaging().GetData().sourceResourceIds, ElementsAre(Cake));

    stage().SaveStageData();
    Reopen();
    RunFrames(2);
    EXPECT_EQ(CountItems(Box), 1);
    EXPECT_EQ(CountItems(Cake), 5);
}

TEST_F(ProductionTest, AConverterWithoutAnInputStackCountsAndOneWithoutAWorkAreaRunsAlone) {
    OpenPackaging(R"(, "_sourceStackController": null, "_workerArea": null)", R"({"_resourceConverters": {"_list": [
        {"_key": "Packaging", "_value": {"_sourceResourceIds": [201, 201, 201]}}]}})");
    RunFrames(2);
    Deliver("Packaging", Cake, 2);
    RunFor(4);
    EXPECT_EQ(CountItems(Box), 1);
    // Three from the save and two delivered make five; one box takes four of them.
    EXPECT_THAT(packaging().GetData().sourceResourceIds, ElementsAre(Cake));
}

TEST_F(ProductionTest, ContentsThatWaitForTheirBuildingAreInEverySaveAndComeBackWhenItIsBuilt) {
    // The sites stand at x = id * 6 - 9, so site 1 is at -3 and site 2 at 3, the two places
    // visited further down. Each costs one unit of money.
    const auto site = [](int id, const char* building) {
        return fmt::format(R"({{"template": "Prefabs/Spots/BuildSite", "position": [{}, 0, -6], "components": {{
            "BuildSite": {{"_id": {}, "_required": {{"0": 1}}, "_build": "{}"}}}}}})",
                           id * 6 - 9, id, building);
    };
    OpenFloor(
        fmt::format(R"({{"name": "Machine", "template": "Prefabs/Buildings/Machine", "position": [-6, 0, 8],
        "components": {{"ResourceGeneratorBuilding": {{"_maxGenerateAmount": 3}}}}}},
        {{"name": "Packaging", "template": "Prefabs/Buildings/Packaging", "position": [6, 0, 8]}}, {}, {})",
                    site(1, "Machine"), site(2, "Packaging")),
        {},
        R"({"_resourceGenerators": {"_list": [{"_key": "Machine", "_value": {"_stackedResourceIds": [201, 201, 201]}}]},
        "_resourceConverters": {"_list": [{"_key": "Packaging", "_value": {"_sourceResourceIds": [201, 201], "_generatedResourceIds": [401]}}]}})");
    // The second round saves what was itself loaded from a save made while the buildings were
    // still waiting.
    for (int save = 0; save < 2; ++save) {
        stage().SaveStageData();
        Reopen();
    }
    EXPECT_THAT(Saved().TryGetResourceGeneratorData("Machine")->stackedResourceIds, ElementsAre(Cake, Cake, Cake));
    EXPECT_THAT(Saved().TryGetResourceConverterData("Packaging")->sourceResourceIds, ElementsAre(Cake, Cake));

    stage().AddMoney(2);
    for (const float x : {-3, 3}) {
        Put({x, 0, -6});
        RunFor(2);
    }
    // Three is also the machine's limit, so it adds nothing of its own to what was restored.
    EXPECT_EQ(machine().TryGetStackController()->Count(), 3);
    EXPECT_EQ(packaging().CountResource(Cake), 2);
    EXPECT_EQ(CountItems(Box), 1);
}

TEST_F(ProductionTest, NoInputIsLostOrLeftInTheAirAtAFullConverter) {
    OpenPackaging();
    auto& input = Named<StackController>("Input");
    input.SetMaxStack(5);
    player().SetCapacity(12);
    Fill(carried(), Cake, 12);
    Put(input.transform().position() + Vector3(0, 0, -1.2f));
    RunFor(3);
    // The stack may end above its limit of 5, since cakes already on their way are still accepted.
    EXPECT_GE(input.Count(), 5);
    EXPECT_GT(carried().Count(), 0);
    // Every cake is in the stack or in the player's hands, so none is left in the air or used up.
    EXPECT_EQ(input.Count() + carried().Count(), 12);
    EXPECT_EQ(CountItems(Cake), 12);
}

} // namespace
} // namespace VavuroVero
