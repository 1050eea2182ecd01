/*
 * Plays the shop's chapters with a simulated finger and checks the chapter index, the money, the
 * goals and the arrow. The fixture opens a scene with a save string, walks the player to the
 * current chapter's target and waits until the index has moved on. Later chapters are reached
 * through a save that marks the earlier build sites as paid, so a test can start where its rule
 * applies. Opening or reopening replaces the scene, so references into it have to be looked up
 * again afterwards. Other tests compare the shipped scenes with a table of goals, sample order
 * sizes and follow timed rewards by the clock.
 */
#include <set>

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/chapters/stage_script_ovenfast.h"
#include "game/hud/progress_result.h"
#include "game/shop_test.h"
#include "game/spots/build_site.h"
#include "game/upgrades/temporary_reward_area.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::Near;

/// Plays the chapters that its scene lists.
struct ListedScript final : StageScript {
    // Builds nothing, so the list read from the scene's "_chapters" is what gets played.
    void BuildChapters() override {}
};

class ChaptersTest : public ShopTest {
protected:
    // The name given here must match the component key in the scene text, or the scene could not
    // ask for this script. The base class registers its own types first.
    void Configure(Runtime& runtime) override {
        ShopTest::Configure(runtime);
        runtime.registry().Add<ListedScript>("ListedScript");
    }

    /// The shipped shop with the sites of all earlier chapters paid, and stars to spare.
    void OpenAtChapter(int index) {
        // The first opening serves to read the chapters, since the site ids come from the loaded
        // script. The second one then starts from the save built out of them.
        OpenShop("{}");
        std::vector<std::string> paid;
        for (const auto& chapter : script().chapters().first(index)) {
            // A chapter whose target holds no build site has nothing to pay and adds no entry to
            // the save.
            const auto site = chapter.target->Find<BuildSite>();
            if (site)
                paid.push_back(fmt::format(
                    R"({{"_key": {}, "_value": {{"_resources": {{"_list": [{{"_key": 0, "_value": 999}}]}}}}}})",
                    site->id()));
        }
        // Index 13, for example, marks the sites of chapters 0 to 12 as paid and leaves the site
        // of chapter 13 open. The index must not exceed the number of chapters, because first()
        // takes that many from the front.
        OpenShop(fmt::format(R"({{"_chapterIndex": {}, "_progress": 60, "_buildSites": {{"_list": [{}]}}}})", index,
                             fmt::join(paid, ",")));
    }
    StageScript& script() const { return *stage().Find<StageScript>(); }
    int chapterIndex() const { return stage().data().chapterIndex(); }
    // A failed assertion here ends this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. An index beyond the wanted one also
    // passes, as a chapter may complete within the wait. The lock has to be gone too, because a
    // locked player ignores the drag that follows.
    void WaitForChapter(int index) {
        ASSERT_TRUE(RunUntil([&] { return chapterIndex() >= index && !stage().isLockMove(); }, 40)) << index;
    }
    // Needs a chapter in progress; after the last one stage().chapter() is empty.
    Vector3 goal() const { return stage().chapter()->target->transform().position(); }

    /// Drags the player round the furniture.
    void Go(const Vector3& to) {
        // The path is computed once from where the player stands, then its corners are walked one
        // after another, as a straight drag could end against the furniture.
        for (const Vector3& corner : Navigation::FindPath(player().transform().position(), to)) WalkTo(corner);
    }
};

TEST_F(ChaptersTest, AFingerAloneOpensTheShopServesCleansAndFindsItAllAgainAfterARestart) {
    OpenShop();
    Go(goal());
    // The first goal yields 180, which is exactly what the next four sites cost: 25 + 5 + 50 +
    // 100. That is why the money is back at 0 once they are paid.
    ASSERT_TRUE(RunUntil([&] { return money() == 180; }));
    for (int site = 1; site <= 4; ++site) {
        ASSERT_NO_FATAL_FAILURE(WaitForChapter(site));
        Go(goal());
    }
    // The result screen holds the chapters at index 4 until the tap below dismisses it.
    ASSERT_TRUE(RunUntil([&] { return IsShown(ui().progressResult()); }));
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(chapterIndex(), 4) << "the rank comes first";
    finger.Tap(Vector2(20, 480));

    ASSERT_NO_FATAL_FAILURE(WaitForChapter(6));
    // Noted after the result screen, so that the later comparison shows income from the customers
    // and not the money that came before it.
    const int reward = money();
    auto& counter = *FindInScenes<StackCashRegisterBuilding>();
    auto& table = *FindInScenes<ResourceConsumeBuilding>();
    Go(FindInScenes<ResourceGeneratorBuilding>()->GetDesitination());
    ASSERT_TRUE(RunUntil([&] { return carried().Count() >= 2; }));
    ASSERT_NO_FATAL_FAILURE(WaitForChapter(7));
    Go(counter.GetDestination());
    ASSERT_TRUE(RunUntil([&] { return carried().IsEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(WaitForChapter(8));
    Go(counter.GetCashierPosition());
    ASSERT_NO_FATAL_FAILURE(WaitForChapter(9));

    // Waiting for garbage on the table comes before the walk, since the customers need time to
    // leave it there.
    ASSERT_TRUE(RunUntil([&] { return table.IsStackResource(Garbage); }, 60));
    Go(goal());
    ASSERT_NO_FATAL_FAILURE(WaitForChapter(10));
    RunFor(1);
    EXPECT_GT(money(), reward) << "tips";
    Go(goal());
    ASSERT_NO_FATAL_FAILURE(WaitForChapter(11));

    const int earned = money();
    // Taken by value, because the counter belongs to the scene that Reopen replaces. It must not
    // be empty, or the comparison after the restart would prove nothing.
    const auto takings = counter.GetData().rewardResourceIds;
    EXPECT_FALSE(takings.empty());
    Reopen();
    RunFrames(2);
    EXPECT_EQ(chapterIndex(), 11);
    EXPECT_EQ(money(), earned);
    EXPECT_EQ(FindInScenes<StackCashRegisterBuilding>()->GetData().rewardResourceIds, takings);
    // Of all the spots in the shop, the current chapter's alone may be found in the reopened
    // scene.
    EXPECT_THAT(FindAllInScenes<UnlockSpotBase>(), ElementsAre(stage().TryGetChapterUnlockSpot()));
    EXPECT_FALSE(stage().isLockMove()) << "a restored chapter does not move the camera";
}

TEST_F(ChaptersTest, TheCountersGoalAndArrowStandWhereGoodsAreHandedOver) {
    OpenAtChapter(7);
    ASSERT_NO_FATAL_FAILURE(WaitForChapter(7));
    ASSERT_EQ(stage().chapter()->message, "Put it on the counter.");
    const Vector3 arrow = Named("WorldArrow", &ui()).transform().position();
    const Vector3 handOver = stage().chapter()->goalPosition();
    EXPECT_THAT(arrow, Near(handOver + Vector3(0, 3, 0), 0.001f));
    const Bounds tray = FindInScenes<StackCashRegisterBuilding>()->Find<Collider>()->bounds();
    // The tray's own height replaces that of the goal, so the check is about x and z alone.
    EXPECT_TRUE(tray.Contains({handOver.x, tray.center.y, handOver.z}));

    stage().FocusChapterTarget();
    RunFor(0.5f);
    const Vector3 seen = Camera::Main()->WorldToViewportPoint(handOver);
    // The depth is dropped; 0.5 in x and y is the middle of the view.
    EXPECT_THAT(Vector3(seen.x, seen.y, 0), Near({0.5f, 0.5f, 0}, 0.05f));
    // Lets the camera's focus end, as the player cannot be dragged while it lasts.
    RunFor(2);

    Fill(carried(), Cake, 2);
    Go(handOver);
    ASSERT_TRUE(RunUntil([&] { return carried().IsEmpty(); }, 5)) << "standing under the arrow delivers";
    ASSERT_NO_FATAL_FAILURE(WaitForChapter(8));
}

TEST_F(ChaptersTest, ThePickUpChapterCompletesAtOnceWhenItsPileIsAlreadyEmpty) {
    // The save holds the pile with no resources left, so there is nothing to collect and the index
    // has to reach 1 without a single step of the player.
    OpenShop(R"({"_resourceObjectSpots": {"_list": [{"_key": "MoneyPile", "_value": {"_resourceIds": []}}]}})");
    RunFrames(3);
    EXPECT_EQ(Saved().chapterIndex(), 1);
}

TEST_F(ChaptersTest, TheKindsThatTheShopDoesNotUseCompleteToo) {
    OpenFloor(
        R"({"name": "Counter", "template": "Prefabs/Buildings/Counter", "position": [0, 0, 6], "components": {"StackCashRegisterBuilding": {"_prewarm": true}}})",
        {}, {},
        R"("ListedScript": {"_chapters": [{"type": "None"}, {"type": "Progress"}, {"type": "ReceiveResource", "target": "Ground"},
                  {"type": "ProvideStack", "target": "Counter", "message": "Serve {0}!"}]})");
    RunFor(2);
    // The first three chapters pass by themselves: two have no target, and the third names the
    // ground, which offers no receive event, so it logs an error and is passed over. The fourth
    // waits for the counter and shows the arrow.
    EXPECT_EQ(chapterIndex(), 3);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("IResourceReceiveEventが見つかりませんでした"));
    EXPECT_TRUE(ui().IsDiplayWorldArrow());

    Deliver("Counter", Cake, 1);
    PutAt("CashierArea");
    RunFor(1);
    EXPECT_EQ(chapterIndex(), 4);
    // Index 4 lies past the list of four, so there is neither a chapter nor an arrow any more.
    EXPECT_FALSE(stage().chapter() || ui().IsDiplayWorldArrow());
}

TEST_F(ChaptersTest, EveryShippedShopHoldsTheScriptsIdsAndPrices) {
    struct Purchase {
        size_t chapter;
        std::string_view message;
        int id;
        int price;
    };
    // The script's table of goals that are paid for: the spot's id, its price in money, and the number in its name.
    const Purchase table[] = {{1, "Create a door!", 10, 25},
                              {2, "Craete a table!", 20, 5},
                              {3, "Create {0} machine!", 30, 50},
                              {4, "Create a counter!", 40, 100},
                              {11, "Create a table!", 60, 50},
                              {12, "Open a HR Office!", 90, 40},
                              {13, "Open a Upgrade Office!", 100, 60},
                              {14, "Hire a cashier!", 110, 100},
                              {15, "Create a table!", 130, 150},
                              {16, "Create a drive-thru!", 140, 50},
                              {17, "Create a packaging table!", 150, 25},
                              {18, "", 160, 230},
                              {19, "", 170, 200},
                              {20, "", 200, 250},
                              {21, "", 210, 120},
                              {22, "", 220, 290},
                              {23, "", 230, 330},
                              {24, "", 240, 370},
                              {25, "", 250, 410},
                              {26, "", 260, 450},
                              {27, "", 290, 500},
                              {28, "", 310, 500},
                              {29, "", 320, 600},
                              {30, "", 330, 700},
                              {31, "", 340, 800}};
    // Each of these scenes must hold the same 32 chapters: the 25 of the table and the seven that
    // are not paid for, 0 and 5 to 10.
    for (const char* scene : {"IvoryShop", "AmberShop", "CobaltShop"}) {
        SCOPED_TRACE(scene);
        OpenShop({}, scene);
        const auto chapters = script().chapters();
        ASSERT_EQ(chapters.size(), 32u);
        EXPECT_TRUE(
            std::ranges::all_of(chapters, [](const auto& chapter) { return static_cast<bool>(chapter.target); }));
        for (const auto& [index, message, id, price] : table) {
            SCOPED_TRACE(index);
            const auto& chapter = chapters[index];
            EXPECT_EQ(chapter.type, StageScript::Chapter::Type::Unlock);
            // Compared letter for letter, so a changed spelling in either place fails here.
            EXPECT_EQ(chapter.message, message);
            EXPECT_EQ(chapter.notFocusCamera, index == 1);
            const auto spot = chapter.target->Find<UnlockSpotBase>();
            ASSERT_TRUE(spot);
            EXPECT_EQ(spot->id(), id);
            EXPECT_EQ(spot->GetRequiredMoney(), price);
        }
        // Inactive spots count as well, since later ones are not open yet. Equal numbers show that
        // no shop holds a spot that the table leaves out.
        EXPECT_EQ(stage().FindAllInChildren<UnlockSpotBase>(Include::Inactive).size(), std::size(table));

        // The editing tool writes the same, and numbers the spots' names.
        stage().Find<StageScriptOvenfast>()->SetIdAndPrice();
        // The number in the name is the id divided by ten: the spot with id 130 has to begin with
        // "[13]".
        for (const auto& [index, message, id, price] : table) {
            const auto spot = chapters[index].target->Find<UnlockSpotBase>();
            EXPECT_EQ(spot->id(), id) << index;
            EXPECT_EQ(spot->GetRequiredMoney(), price) << index;
            EXPECT_THAT(spot->name(), testing::StartsWith(fmt::format("[{}]", id / 10))) << index;
        }
    }
}

TEST_F(ChaptersTest, OrdersGrowWithTheChaptersAndTheDestinationButtonComesWithTheOffice) {
    OpenShop();
    const auto sizes = [&](int chapter, CustomerType type) {
        std::set<int> drawn;
        for (const auto& counter : stage().FindAllInChildren<StackCashRegisterBuilding>(Include::Inactive)) {
            // Counters for another type of customer end the loop before the first draw. Fifty
            // draws per counter let each size of a small range turn up, and the set keeps the
            // distinct ones in ascending order.
            for (int i = 0; i < 50 && counter->customerType() == type; ++i)
                drawn.insert(*script().TryOverrideCashRegisterCustomerRequest(chapter, *counter));
        }
        return drawn;
    };
    // Chapters 10 and 11, and 18 and 19, lie on either side of a change, so a limit that is off by
    // one fails.
    const std::pair<int, std::set<int>> cases[] = {{10, {1}}, {11, {2, 3}}, {18, {2, 3}}, {19, {3, 4}}, {24, {4, 5}}};
    for (const auto& [chapter, expected] : cases) EXPECT_EQ(sizes(chapter, CustomerType::Type0), expected) << chapter;
    EXPECT_THAT(sizes(0, CustomerType::Type1), ElementsAre(1, 2, 3));
    // 11 and 32 lie just outside the range in which the button is enabled, 12 and 31 are its ends.
    for (const int chapter : {11, 12, 31, 32})
        EXPECT_EQ(script().IsEnableDestinationButton(chapter), chapter == 12 || chapter == 31);
}

TEST_F(ChaptersTest, TimedRewardsComeOnScheduleOnceThePlayersOfficeIsOpen) {
    // Joins the types of the areas in view into one string of sorted digits, so "01" means types 0
    // and 1 together and "" means none. Sorting makes the order of the search irrelevant.
    const auto shown = [] {
        std::string types;
        for (const auto& area : FindAllInScenes<TemporaryRewardArea>())
            types += std::to_string(static_cast<int>(area->rewardType()));
        std::ranges::sort(types);
        return types;
    };
    // The office is the goal of chapter 13 itself, so it is still unpaid here and 35 seconds must
    // bring nothing.
    OpenAtChapter(13);
    RunFor(35);
    EXPECT_EQ(shown(), "");

    OpenAtChapter(15);
    Put({0, 0, -12});
    const std::pair<int, const char*> cases[] = {{29, ""}, {31, "01"}, {61, "2"}, {91, ""}, {121, "01"}, {181, "3"}};
    for (const auto& [second, types] : cases) {
        // Runs just the time left until the given second, so going from 29 to 31 takes two seconds
        // and errors do not add up.
        RunFor(static_cast<float>(second - Time::time()));
        EXPECT_EQ(shown(), types) << second;
    }

    // Running dry with four fifths paid brings the case at once.
    OpenAtChapter(15);
    // The table of chapter 15 costs 150. Paying 140 is beyond four fifths, which is 120, yet it
    // leaves the goal unfinished with no money in hand.
    stage().AddMoney(140);
    Put(goal());
    ASSERT_TRUE(RunUntil([&] { return money() == 0; }));
    ASSERT_EQ(shown(), "2");
    // A few steps from the goal, where nothing else is seen under it.
    const float away =
        glm::length(Math::Flattened(FindInScenes<TemporaryRewardArea>()->transform().position() - goal()));
    EXPECT_GE(away, 3 - 0.01f);
    EXPECT_LE(away, 5 + 0.01f);
}

} // namespace
} // namespace VavuroVero
