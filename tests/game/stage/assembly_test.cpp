/*
 * Checks how a stage is put together from its scene, its saved record and its theme, and when it
 * writes that record back. Most tests describe a small floor in JSON, let it assemble, and then
 * look at the objects and at the log. ElementsAre on the log demands exactly the listed errors, so
 * an additional one fails the test as well. The remaining tests start the main scene itself or
 * turn a record into text without running a game.
 */
#include "engine/content/record.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "game/boot/manager.h"
#include "game/buildings/resource_converter_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/shop_test.h"
#include "game/spots/build_site.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/stage/save_data.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using AssemblyTest = ShopTest;

TEST(StageDataTest, TheRecordKeepsItsKeysAndTheirOrder) {
    StageData data;
    // These three entries put an integer, an enumeration and a string into the record as keys, so
    // the text below shows how each kind is written.
    data.TryAddBuildingUpgradeSpot(3, std::make_shared<UpgradeSpotData>());
    data.IncreaseStaffUpgrade(Const::StaffUpgradeType::Employ);
    data.AddResourceObjectSpot("Pile", {{0}});
    // The whole text is compared, so a field that is renamed, moved or added fails here. One
    // increase of Employ appears as key 2 with value 1.
    EXPECT_EQ(
        Record::ToJson(data),
        R"({"_isInit":false,"_buildSites":{"_list":[]},"_buildingUpgradeSpots":{"_list":[{"_key":3,"_value":)"
        R"({"_resources":{"_list":[]},"_buildingLevel":0,"_selectedOptionIndex":-1}}]},)"
        R"("_playerCharacterData":{"_resourceWithAmounts":{"_list":[]}},"_progress":0,"_playerUpgrades":{"_list":[]},)"
        R"("_staffUpgrades":{"_list":[{"_key":2,"_value":1}]},"_chapterIndex":0,"_resourceGenerators":{"_list":[]},)"
        R"("_stackCashRegisters":{"_list":[]},"_resourceConsumes":{"_list":[]},"_resourceConverters":{"_list":[]},)"
        R"("_resourceObjectSpots":{"_list":[{"_key":"Pile","_value":{"_resourceIds":[0]}}]},"_restingResources":[]})");
}

TEST_F(AssemblyTest, TheMainSceneLoadsTheStageWhichSavesEverySixtiethFrameAndGivesItsStartOnce) {
    Launch(Manager::SceneName);
    // The save falls on the sixtieth frame: nothing is on disk after 59, and one more frame starts
    // the write.
    RunFrames(59);
    const int startingGems = gems();
    EXPECT_GT(startingGems, 0);
    EXPECT_FALSE(Files::Exists(dataFolder / "Stage_IvoryShop"));
    RunFrames(1);
    // The write runs in the background, so its end has to be awaited before the file is read.
    Files::WaitForAll();
    EXPECT_THAT(Files::Read(dataFolder / "Stage_IvoryShop").value(), testing::StartsWith("ENC"));
    // Without a save argument the file stays as it is. A start gift paid out again would raise the
    // number of gems above the first count.
    OpenShop();
    EXPECT_EQ(gems(), startingGems);

    // The running stage keeps its record, but writes it no more.
    SaveData::DeleteAll();
    // Two seconds hold more than sixty frames, so a save would have fallen due in this time.
    RunFor(2);
    Files::WaitForAll();
    EXPECT_FALSE(Files::Exists(dataFolder / "Stage_IvoryShop"));
}

TEST_F(AssemblyTest, ASceneWithoutAStageIsReported) {
    // An empty scene takes the place of the shipped one under the same name, so loading succeeds
    // but yields no stage.
    WriteContent("Scenes/IvoryShop.json", R"({"objects": []})");
    Launch(Manager::SceneName);
    RunFor(2);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Stage is not found. _loadStageSceneName: IvoryShop"));
}

TEST_F(AssemblyTest, AThemeReplacesABuildingForAllItsUsersAndKeepsOneThatCannotBeReplaced) {
    // Old is used by a build site and by an upgrade spot, so replacing it has to redirect both.
    // Kept is chosen through its custom code X instead.
    OpenFloor(R"(
        {"name": "Old", "template": "Prefabs/Buildings/Machine", "position": [4, 0, 8], "components": {"ResourceGeneratorBuilding": {"_id": "Mine"}}},
        {"name": "Site", "template": "Prefabs/Spots/BuildSite", "position": [9, 0, 0], "components": {"BuildSite": {"_id": 1, "_build": "Old"}}},
        {"name": "Spot", "template": "Prefabs/Spots/UpgradeSpot", "position": [-9, 0, 0], "components": {"BuildingUpgradeSpot": {
            "_id": 2, "_required": {"0": 1}, "_targeBuilding": "Old", "_upgradeMasterData": "MasterData/MachineUpgrades"}}},
        {"name": "Kept", "template": "Prefabs/Buildings/Packaging", "position": [-4, 0, 8], "components": {"StageSettingCustomCode": {"_code": "X"}}})",
              R"("_setting": {"_themeName": "MintShop", "_resourceGeneratorPrefab": "@Prefabs/Buildings/Machine",
                        "_customCodeBuildings": {"X": "@Prefabs/Buildings/Packaging"}}, "_productName": "")");
    // Inactive machines are included, since a site may be holding its building back. Exactly one
    // result means that Old is gone.
    const auto machines = FindAllInScenes<ResourceGeneratorBuilding>(Include::Inactive);
    ASSERT_EQ(machines.size(), 1u);
    EXPECT_EQ(machines[0]->name(), "Machine");
    // The new machine has the name of its template but takes over the id and the position of the
    // one it replaces.
    EXPECT_EQ(machines[0]->id(), "Mine");
    EXPECT_EQ(machines[0]->transform().position(), Vector3(4, 0, 8));
    // Both users must now point to the new object, not to the removed one.
    EXPECT_EQ(Named<BuildSite>("Site").build(), machines[0]);
    EXPECT_EQ(Named<BuildingUpgradeSpot>("Spot").targetBuilding(), machines[0]);

    // The converter that remains is the original itself, and the error in the log names it.
    EXPECT_THAT(FindAllInScenes<ResourceConverterBuilding>(),
                ElementsAre(Named("Kept").Find<ResourceConverterBuilding>()));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("Kept")));

    // The theme has no items of its own, which is said once for each id.
    RunFor(6);
    EXPECT_GE(CountItems(Cake), 2);
    // At least two cakes exist by now but the message appears once, so it depends on the id and
    // not on the item.
    EXPECT_THAT(TakeLog(Log::Level::Info),
                testing::Contains(HasSubstr("デフォルトテーマのリソースオブジェクトを使用します。 ID:201")).Times(1));
    EXPECT_EQ(stage().productName(), "Mint");
    // The id is padded to three digits, so 7 becomes 007.
    EXPECT_EQ(stage().GetResourceIconTag(7), "<sprite name=\"Icon_MintShop_ResourceObject_007\">");
}

TEST_F(AssemblyTest, ASiteHoldsItsBuildingAndItsContentsBackUntilItIsPaid) {
    OpenFloor(R"({"name": "Pile", "template": "Prefabs/Buildings/MoneyPile", "position": [8, 0, 8]},
        {"name": "Site", "template": "Prefabs/Spots/BuildSite", "components": {"BuildSite": {"_id": 1, "_required": {"0": 2}, "_build": "Pile"}}},
        {"name": "Lamp"}, {"position": [-5, 0, 0], "components": {"BoxCollider": {"size": 2, "isTrigger": true},
         "ObjectActiveSwitchSite": {"_required": {"0": 1}, "_activateTargets": ["Lamp"]}}})");
    // The record is saved and read again first, so the check below covers a start from disk.
    stage().SaveStageData();
    Reopen();
    EXPECT_FALSE(Named("Pile").isActiveSelf() || Named("Lamp").isActiveSelf());

    // Two go to the site, which stands where the player starts, and the third is left for the
    // switch at -5.
    stage().AddMoney(3);
    ASSERT_TRUE(RunUntil([] { return Named("Pile").isActiveSelf(); }));
    // The pile is watched in two steps: empty after a quarter of a second, and holding its 180
    // after half a second.
    RunFor(0.25f);
    EXPECT_EQ(CountItems(Money), 0) << "it does no work while it grows";
    RunFor(0.25f);
    EXPECT_EQ(CountItems(Money), 180);
    // Switching on a site that is already paid must have no effect, because it switches itself off
    // again.
    Named("Site").SetActive(true);
    EXPECT_FALSE(Named("Site").isActiveSelf());

    Put({-5, 0, 0});
    EXPECT_TRUE(RunUntil([] { return Named("Lamp").isActiveSelf(); }));
}

TEST_F(AssemblyTest, SitesThatShareAnIdOrABuildingAreReported) {
    const auto site =
        R"({"template": "Prefabs/Spots/BuildSite", "position": [9, 0, 0], "components": {"BuildSite": {"_id": 1, "_required": {"0": 9}, "_build": "Hut"}}})";
    // The index {0} inserts the same site twice, so two sites share both the id and the building.
    OpenFloor(fmt::format(R"({{"name": "Hut", "components": {{"Building": {{}}}}}}, {0}, {0})", site));
    // Each of the two sites is reported once for its id and once for its building, which makes
    // four errors.
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre(HasSubstr("(ID1)"), HasSubstr("#Hut"), HasSubstr("(ID1)"), HasSubstr("#Hut")));
}

} // namespace
} // namespace VavuroVero
