/*
 * Plays the star and rank flow from end to end: stars from a completed target or a paid site cross
 * a threshold, the result screen opens, and a claim by tap, gems or advertisement pays the reward.
 * The tests open a small floor with its own rank settings, then step the runtime until the screen
 * shows or hides, so a wait has to come before the claim or check that relies on it. Saves taken
 * mid-play or written by hand check that nothing is lost or paid twice. The last two tests time
 * the interstitials, which depend on the first rank as well.
 */
#include "game/boot/core.h"
#include "game/hud/button.h"
#include "game/hud/progress_result.h"
#include "game/shop_test.h"
#include "game/stage/progress_target.h"
#include "services/hub/system_service.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Reports itself complete with whatever count a test sets, so one call can hand the stage more
// stars than a single rank needs.
struct Stars final : Quillmoor::QmBehaviour, IProgressTarget {
    int count = 0;
    int addProgressAmount() const override { return count; }
    bool IsComplete() const override { return true; }
};

class ProgressTest : public ShopTest {
protected:
    /// Ranks at 3 and 5 stars that pay 10 money and 2 gems, then 100 money; and a site that costs the pile's 40.
    void OpenRanks(std::string_view save = {}) {
        // The settings are listed out of order on purpose of the ranks' sorting: going by the
        // tests, crossing a threshold pays what the entry next above it lists. So 3 stars pay the
        // 10 money and 2 gems written at 5, and 5 stars pay the 100 written at 20. The entry at 20
        // has nothing above it, which is why passing it brings no screen.
        OpenFloor(
            R"(
            {"name": "Pile", "template": "Prefabs/Buildings/MoneyPile", "position": [5, 0, 0], "components": {"ResourceObjectSpotBuilding": {"_placedResourceIds": {"0": 40}}}},
            {"name": "Hut", "components": {"Building": {}}}, {"name": "Garden"},
            {"name": "Site", "template": "Prefabs/Spots/BuildSite", "position": [-5, 0, 0], "components": {"BuildSite": {"_id": 1, "_required": {"0": 40}, "_build": "Hut"}}},
            {"template": "Prefabs/Spots/RankSign", "position": [0, 0, 9], "components": {"ProgressSite": {"_progressIndex": 2, "_availableObjects": ["Garden"]}}})",
            R"("_progressSettings": [{"_requiredProgress": 20, "_resourceRewards": {"0": 100}}, {"_requiredProgress": 3},
                                     {"_requiredProgress": 5, "_resourceRewards": {"0": 10, "10": 2}}])",
            save);
    }
    void Earn(int count) {
        const auto stars = Make<Stars>();
        stars->count = count;
        stage().OnCompleteProgress(*stars);
    }
    ProgressResult& screen() const { return ui().progressResult(); }
    Button& ButtonNamed(std::string_view name) const { return Named<Button>(name, &screen()); }
    // A failed assertion in here ends this helper but not the test that called it, which runs on.
    void WaitForResult() {
        ASSERT_TRUE(RunUntil([&] { return IsShown(screen()); }));
        RunFor(2.5f);
    }
    void WaitForPayout() {
        ASSERT_TRUE(RunUntil([&] { return !IsShown(screen()); }));
    }
    void TapToClaim() { finger.Tap(Vector2(20, 480)); }
    /// Claims whatever comes, until nothing does.
    void ClaimEverything() {
        // Runs a fixed 14 x 0.5 s = 7 s instead of stopping when the screen hides, because the
        // screen of a next rank may still be on its way.
        for (int i = 0; i < 14; ++i) {
            RunFor(0.5f);
            TapToClaim();
        }
    }
};

TEST_F(ProgressTest, OneTargetCrossesTwoRanksAndItsSurplusCarriesOn) {
    OpenRanks();
    Earn(7);
    WaitForResult();
    // The record stops at the first threshold while its screen is up, and the other 4 of the 7
    // stars wait for the claim.
    EXPECT_EQ(stage().data().progress(), 3);
    TapToClaim();
    WaitForPayout();
    EXPECT_EQ(money(), 10);

    WaitForResult();
    EXPECT_FALSE(Named("Garden").isActiveSelf());
    TapToClaim();
    WaitForPayout();
    RunFor(1);
    EXPECT_EQ(money(), 110);
    EXPECT_EQ(stage().data().progress(), 7);
    EXPECT_TRUE(Named("Garden").isActiveSelf());

    // The last rank has no screen, and stars go on counting.
    Earn(40);
    RunFor(5);
    EXPECT_EQ(stage().data().progress(), 47);
    EXPECT_FALSE(IsShown(screen()));
}

TEST_F(ProgressTest, TheResultScreenHeadsWhatARankMakesAvailableEvenWhenItMakesNothing) {
    OpenRanks();
    const auto shownTiles = [&] {
        const auto& tiles = Named("Availables", &screen()).transform().children();
        return std::ranges::count_if(tiles, [](const Transform* tile) { return tile->gameObject().isActiveSelf(); });
    };
    // The first rank opens nothing; the second opens the sign's area.
    Earn(7);
    for (const int tiles : {0, 1}) {
        SCOPED_TRACE(tiles);
        WaitForResult();
        EXPECT_TRUE(Named("AvailableHeader", &screen()).isActiveInHierarchy());
        EXPECT_EQ(shownTiles(), tiles);
        TapToClaim();
        WaitForPayout();
    }
}

TEST_F(ProgressTest, GemsDoubleTheClaimOnceAndOnlyForThoseWhoHaveThem) {
    // The price is 3 gems. With 2 held the button is disabled, both taps do nothing and the screen
    // stays up; with 3 the claim goes through and the screen closes.
    for (const int held : {2, 3}) {
        OpenRanks();
        stage().AddGem(held);
        Earn(3);
        WaitForResult();
        EXPECT_EQ(ButtonNamed("GemButton").isDisabled(), held < 3);
        Tap(ButtonNamed("GemButton"));
        Tap(ButtonNamed("GemButton"));
        RunFor(4);
        EXPECT_EQ(IsShown(screen()), held < 3);
    }
    // From the second round alone: 2 x 10 = 20 money, and 3 - 3 + 2 x 2 = 4 gems. The single
    // report shows that the second tap spent nothing.
    EXPECT_EQ(money(), 20);
    EXPECT_EQ(gems(), 4);
    EXPECT_THAT(Sent("ConsumeGem"), ElementsAre("3|ProgressRewardXFalse_1"));
}

TEST_F(ProgressTest, AnAdvertisementDoublesTheClaim) {
    OpenRanks();
    Earn(3);
    WaitForResult();
    ASSERT_TRUE(RunUntil([] { return Core::instance()->systemService()->RewardedReady(); }));
    // Twice in one frame, before the advertisement covers the screen.
    ButtonNamed("AdButton").OnPointerClick({});
    ButtonNamed("AdButton").OnPointerClick({});
    ASSERT_TRUE(RunUntil([] { return !Core::instance()->isShowingRewardedAd(); }));
    WaitForPayout();
    EXPECT_EQ(money(), 20);
    EXPECT_THAT(Sent("reward_start"), ElementsAre("ProgressReward_1"));
    EXPECT_THAT(Sent("reward_received"), ElementsAre("ProgressReward_1"));
}

TEST_F(ProgressTest, ASaveOnAnyFrameCountsEveryBillStarAndRewardExactlyOnce) {
    OpenRanks();
    int frames = 0;
    // Compares what a save holds at this moment. Until the site is fully paid, the 40 bills are
    // spread over wallet, site and pile; from the save that shows it paid, the reward must be in
    // as well, 40 + 10 = 50, with 2 gems and 3 stars, even though the screen has yet to be
    // claimed.
    const auto check = [&] {
        stage().SaveStageData();
        const StageData saved = Saved();
        const Amounts& wallet = saved.playerCharacterData()->resourceWithAmounts;
        const int paid = AmountOf(saved.buildSites().at(1)->resources, Money);
        const auto lying = std::ssize(saved.TryGetResourceObjectSpotData("MoneyPile")->resourceIds);
        const bool isBuilt = paid == 40;
        ASSERT_EQ(AmountOf(wallet, Money) + paid + lying, isBuilt ? 50 : 40) << "frame " << frames;
        ASSERT_EQ(AmountOf(wallet, Gem), isBuilt ? 2 : 0) << "frame " << frames;
        ASSERT_EQ(saved.progress(), isBuilt ? 3 : 0) << "frame " << frames;
        ++frames;
    };
    // Runs the check while each frame is drawn, so that a bill moving between two places is also
    // caught on its way.
    runtime().At(FrameStep::Drawing, check);
    PutAt("Pile");
    ASSERT_TRUE(RunUntil([&] { return money() == 40; }));
    PutAt("Site");
    WaitForResult();
    TapToClaim();
    WaitForPayout();
    EXPECT_EQ(money(), 10);
}

TEST_F(ProgressTest, QuittingAtTheResultScreenPaysItsRewardOnce) {
    OpenRanks();
    stage().AddMoney(40);
    PutAt("Site");
    WaitForResult();
    Reopen();
    ClaimEverything();
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(stage().data().progress(), 3);
}

TEST_F(ProgressTest, StarsThatARecordProvesButLacksArriveAndAHigherTotalIsKept) {
    // Each case is the saved total, the total expected after loading, and the money paid. The
    // record holds site 1 paid in full, which proves 3 stars: totals of 0 and -9 are raised to 3
    // and pay the first rank, 3 pays nothing again, and 4 is kept.
    const std::tuple<int, int, int> cases[] = {{0, 3, 10}, {-9, 3, 10}, {3, 3, 0}, {4, 4, 0}};
    for (const auto& [saved, stars, reward] : cases) {
        OpenRanks(fmt::format(R"({{"_progress": {}, "_buildSites": {{"_list": [{{"_key": 1, "_value":
            {{"_resources": {{"_list": [{{"_key": 0, "_value": 40}}]}}}}}}]}}}})",
                              saved));
        ClaimEverything();
        EXPECT_EQ(stage().data().progress(), stars) << saved;
        EXPECT_EQ(money(), reward) << saved;
    }
}

TEST_F(ProgressTest, InterstitialsWaitForTheFirstRankAndForABoardToClose) {
    const auto showsOneWithin = [&](float seconds) {
        const auto isCard = [](const Ref<Transform>& each) { return each->name() == "AdCard"; };
        return RunUntil(
            [&] { return Time::frameCount() % 30 == 0 && std::ranges::any_of(FindAllInScenes<Transform>(), isCard); },
            seconds);
    };
    OpenRanks();
    stage().CloseMultipleChoiceUi();
    EXPECT_FALSE(showsOneWithin(100));

    OpenRanks(R"({"_progress": 4})");
    EXPECT_FALSE(showsOneWithin(100));
    // The wait has run down during the 100 s before, so closing a board is the last condition and
    // the card follows within 2 s.
    stage().CloseMultipleChoiceUi();
    EXPECT_TRUE(showsOneWithin(2));
}

TEST_F(ProgressTest, InterstitialsComeNinetySecondsApartAndNoSoonerThanThatAfterAnEarnedReward) {
    OpenRanks(R"({"_progress": 4})");
    const auto& hub = *Core::instance()->systemService();
    const auto isInterstitial = [&] { return hub.AdPlaying() && !Core::instance()->isShowingRewardedAd(); };
    // The seconds until the next interstitial starts, and then until it ends.
    const auto nextInterstitial = [&](float within) {
        // Counts from the call, which comes just after the previous advertisement ended, so the
        // result is the gap between an end and the next start.
        const double from = Time::time();
        EXPECT_TRUE(RunUntil(isInterstitial, within));
        const double start = Time::time() - from;
        EXPECT_TRUE(RunUntil([&] { return !hub.AdPlaying(); }));
        return start;
    };
    stage().CloseMultipleChoiceUi();
    nextInterstitial(95);
    // The stage asks once a second, so each comes within a second of its 90 s.
    const double apart = nextInterstitial(95);
    EXPECT_GE(apart, 90);
    EXPECT_LT(apart, 91.1);

    // Puts the reward 30 s into the wait. If earning it did not start the 90 s afresh, the next
    // interstitial would come after about 60 s or less and fail the lower bound.
    RunFor(30);
    ASSERT_TRUE(RunUntil([&] { return hub.RewardedReady(); }));
    bool earned = false;
    ASSERT_TRUE(Core::instance()->TryShowRewardedAd("Test", [&](bool isEarned) { earned = isEarned; }));
    ASSERT_TRUE(RunUntil([&] { return !Core::instance()->isShowingRewardedAd(); }));
    ASSERT_TRUE(earned);
    const double afterReward = nextInterstitial(95);
    EXPECT_GE(afterReward, 90);
    EXPECT_LT(afterReward, 91.1);
}

} // namespace
} // namespace VavuroVero
