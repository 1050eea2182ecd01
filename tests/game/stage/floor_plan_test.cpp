#include <map>

#include "engine/graphics/graphics.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/chapters/stage_script.h"
#include "game/shop_test.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/upgrades/temporary_reward_area.h"

namespace VavuroVero {
namespace {

using namespace Engine;

/// The shipped floor, as it stands at each chapter for a player who takes only free options.
class FloorPlanTest : public ShopTest {
protected:
    static constexpr int ChapterCount = 32;
    static constexpr int FirstChapterWithRewards = 14;

    /// The spot that a chapter asks for, if it asks for one.
    Ref<UnlockSpotBase> SpotOf(int chapter) const {
        return stage().Find<StageScript>()->TryGetChapter(chapter)->target->Find<UnlockSpotBase>();
    }

    void OpenAt(int chapter, std::string_view scene = "IvoryShop") {
        if (_paid.empty()) ReadPrices();
        std::string sites, upgrades;
        int stars = 0;
        for (const auto& [index, spot] : _paid) {
            if (index >= chapter) break;
            std::string& list = spot.isUpgrade ? upgrades : sites;
            list += (list.empty() ? "" : ",") + spot.record;
            stars += 3;
        }
        OpenShop(fmt::format(R"({{"_isInit": true, "_chapterIndex": {}, "_progress": {},
            "_staffUpgrades": {{"_list": [{{"_key": 2, "_value": {}}}]}},
            "_buildSites": {{"_list": [{}]}}, "_buildingUpgradeSpots": {{"_list": [{}]}},
            "_resourceObjectSpots": {{"_list": [{{"_key": "MoneyPile", "_value": {{}}}}]}}}})",
                             chapter, stars, chapter == ChapterCount ? 5 : 0, sites, upgrades),
                 scene);
        // The navigation mesh follows the buildings after a moment.
        RunFor(0.5f);
    }

    bool CanWalkTo(const Vector3& place) const {
        const auto path = Navigation::FindPath(player().transform().position(), place);
        return !path.empty() && glm::length(Math::Flattened(path.back() - place)) < 0.3f;
    }

    /// The names of the active trigger areas that a collider overlaps.
    static std::vector<std::string> AreasTouching(const Collider& own) {
        const Bounds bounds = own.bounds();
        std::vector<std::string> names;
        for (const auto& other : Physics::OverlapBox(bounds.center, bounds.size * 0.5f)) {
            if (&*other != &own && IsArea(*other)) names.push_back(other->name());
        }
        return names;
    }
    static bool IsArea(const Collider& collider) { return collider.gameObject().layer() == Layers::Find("Area"); }

private:
    struct PaidSpot {
        bool isUpgrade;
        std::string record;
    };

    void ReadPrices() {
        OpenShop();
        for (int chapter = 0; chapter < ChapterCount; ++chapter) {
            const auto spot = SpotOf(chapter);
            if (!spot) continue;
            _paid[chapter] = {static_cast<bool>(spot.As<BuildingUpgradeSpot>()),
                              fmt::format(R"({{"_key": {}, "_value": {{"_buildingLevel": 1, "_selectedOptionIndex": 0,
                                "_resources": {{"_list": [{{"_key": 0, "_value": {}}}]}}}}}})",
                                          spot->id(), spot->GetRequiredMoney())};
        }
    }

    std::map<int, PaidSpot> _paid;
};

TEST_F(FloorPlanTest, EveryGoalAndEveryRewardIsOnFreeFloorThatThePlayerCanReach) {
    for (int chapter = 0; chapter < ChapterCount; ++chapter) {
        SCOPED_TRACE(chapter);
        OpenAt(chapter);
        const auto spot = SpotOf(chapter);
        if (!spot) continue;
        EXPECT_TRUE(IsShown(*spot));
        EXPECT_TRUE(CanWalkTo(spot->transform().position())) << spot->name();
        for (const auto& collider : FindAllInScenes<Collider>()) {
            if (IsArea(*collider)) {
                EXPECT_THAT(AreasTouching(*collider), testing::IsEmpty()) << collider->name();
            }
        }
        if (chapter < FirstChapterWithRewards) continue;

        stage().ShowMoneyTemporaryRewardArea(*spot);
        const auto area = FindInScenes<TemporaryRewardArea>();
        const auto expectFree = [&](std::string_view place) {
            EXPECT_TRUE(CanWalkTo(area->transform().position())) << place;
            EXPECT_THAT(AreasTouching(*area->Find<Collider>()), testing::IsEmpty()) << place;
        };
        expectFree("the money case");
        for (const auto place :
             {"SpeedPlace1", "SpeedPlace2", "CapacityPlace1", "CapacityPlace2", "GemPlace1", "GemPlace2"}) {
            area->transform().SetPosition(Named(place).transform().position());
            expectFree(place);
        }
    }
}

TEST_F(FloorPlanTest, ABuildingNeverShutsInThePlayerWhoPaidForIt) {
    for (int chapter = 0; chapter < ChapterCount; ++chapter) {
        OpenAt(chapter);
        if (!SpotOf(chapter) || SpotOf(chapter).As<BuildingUpgradeSpot>()) continue;
        for (const Vector3& corner : {Vector3(0), Vector3(-0.9f, 0, 0.9f), Vector3(0.9f, 0, 0.9f)}) {
            OpenAt(chapter);
            SCOPED_TRACE(SpotOf(chapter)->name() + " at " + testing::PrintToString(corner));
            const Vector3 start = player().transform().position();
            stage().AddMoney(SpotOf(chapter)->GetRequiredMoney());
            Put(SpotOf(chapter)->transform().position() + corner);
            ASSERT_TRUE(RunUntil([&] { return SpotOf(chapter)->CanUnlock(); }));
            RunFor(1);
            const auto floor = Navigation::SamplePosition(player().transform().position(), 0.3f);
            EXPECT_TRUE(floor && CanWalkTo(start)) << testing::PrintToString(player().transform().position());
        }
    }
}

TEST_F(FloorPlanTest, RopesKeepThePlayerOutUntilTheirRank) {
    struct Case {
        std::string_view site;
        int lastShutChapter;
    };
    for (const auto [site, lastShutChapter] : {Case{"DriveThruSite", 14}, Case{"Table4Site", 18}}) {
        OpenAt(lastShutChapter);
        EXPECT_FALSE(CanWalkTo(Named(site).transform().position())) << site;
    }
}

TEST_F(FloorPlanTest, EachFinishedShopSellsAtBothCountersByItselfAndDrawsWithinItsBudget) {
    for (const auto scene : {"IvoryShop", "AmberShop", "CobaltShop"}) {
        SCOPED_TRACE(scene);
        OpenAt(ChapterCount, scene);
        Put({0, 0, -12.5f});
        RunFor(60);
        // Every counter is still serving in the second minute, so nobody has got stuck.
        std::map<CustomerType, int> sales;
        for (const auto& counter : FindAllInScenes<StackCashRegisterBuilding>()) {
            counter->onCheckoutCompleteEvent.Add(
                [&sales, type = counter->customerType()](Character&) { ++sales[type]; });
        }
        RunFor(60);
        EXPECT_GE(sales[CustomerType::Type0], 4);
        EXPECT_GE(sales[CustomerType::Type1], 1);

        for (const Vector3& place :
             {Vector3(-1.5f, 0, -3), Vector3(2, 0, 4.6f), Vector3(8, 0, 4.6f), Vector3(-7, 0, 4)}) {
            Put(place);
            Shoot();
            const DrawStats stats = Shared<Graphics>().stats();
            EXPECT_LE(stats.drawCalls, 150);
            EXPECT_LE(stats.triangles, 150'000);
        }
        Quit();
    }
}

} // namespace
} // namespace VavuroVero
