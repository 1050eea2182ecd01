/*
 * Drives the hub's rewarded, interstitial and banner advertising against a scripted client. A test
 * launches the hub, starts a show as a routine, then fires the client's callbacks by hand to
 * decide how the show ends. Results are read from three sides: the loads and calls the client
 * recorded, the events and log lines, and the hub's own state. TakeEvents and TakeLog hand over
 * what has piled up since the last take, so the place of each call matters. Frames are often run
 * between a callback and its checks to let the waiting routine go on.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/ads/reward_button.h"
#include "services/hub_fixture.h"
#include "services/keys/game_ad_keys.h"
#include "support/finger.h"

namespace Testing {
namespace {

using namespace Engine;
using enum AdFormat;

class AdsTest : public HubTest {
protected:
    RoutineHandle ShowRewarded() { return hub->Run(hub->CoShowRewarded("Boost")); }
    RoutineHandle TryInterstitial(float interval) { return hub->Run(hub->CoTryShowInterstitial(interval)); }
    AdCallbacks& On(AdFormat format) { return ads->callbacks(format); }

    // Forgets the loads recorded so far, since an old entry would end the wait at once, then runs
    // frames until a new one arrives. The limit of 100 leaves room for the longest back-off, 64
    // seconds. On return the list holds just the load that ended the wait.
    double SecondsToNextLoad(AdFormat format) {
        const double start = Time::unscaledTime();
        ads->loadTimes[format].clear();
        EXPECT_TRUE(RunUntil([&] { return !ads->loadTimes[format].empty(); }, 100));
        return Time::unscaledTime() - start;
    }
};

TEST_F(AdsTest, FailedLoadsBackOffAndHoldTheInterstitialBack) {
    ads->fills = false;
    Launch();
    RunFrames(2);
    // The wait doubles with each failure in a row and stops growing at 64, hence the second 64.
    for (const int wait : {2, 4, 8, 16, 32, 64, 64}) {
        On(Rewarded).onLoadFailed();
        EXPECT_NEAR(SecondsToNextLoad(Rewarded), wait, 0.05);
    }
    // The last wait ended with a load that has had no answer yet, so this request must add no
    // second entry.
    hub->LoadRewarded();
    RunFor(2);
    EXPECT_THAT(ads->loadTimes[Rewarded], SizeIs(1)) << "a load under way is not asked for again";
    EXPECT_THAT(ads->loadTimes[Interstitial], IsEmpty());

    // An explicit request after a failure cuts the wait short: the load comes one frame later
    // instead of after 64 seconds.
    On(Rewarded).onLoadFailed();
    hub->LoadRewarded();
    EXPECT_NEAR(SecondsToNextLoad(Rewarded), FrameSeconds, 1e-3);

    ads->fills = true;
    ASSERT_TRUE(RunUntil([&] { return hub->InterstitialReady(); }, 2.1f));
    On(Rewarded).onLoadFailed();
    EXPECT_NEAR(SecondsToNextLoad(Rewarded), 2, 0.05) << "a success starts the back-off afresh";
}

TEST_F(AdsTest, OfflineItTriesEveryTwoSecondsWithoutAskingTheClient) {
    services->isOnline = false;
    Launch();
    // Tries at 0, 2, 4 and so on up to 20 seconds make 11 log lines. Each says attempt 1 and a
    // wait of 2, so being offline does not lengthen the back-off.
    RunFor(21);
    EXPECT_THAT(ads->loadTimes, IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("Rewarded Load Failed: 1 t=2").Times(11));
    services->isOnline = true;
    EXPECT_LT(SecondsToNextLoad(Rewarded), 2);
}

TEST_F(AdsTest, HowARewardedShowEndsDecidesTheRewardAndTheReload) {
    struct Case {
        bool pays;
        bool failsToDisplay;
    };
    for (const auto [pays, failsToDisplay] : {Case{true, false}, {false, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(fmt::format("pays {}, fails {}", pays, failsToDisplay));
        LaunchAndSettle();
        // Play time stands still while the advertisement is up, so the value taken here must be
        // unchanged a second into the show.
        const double playTime = hub->saveData().totalPlayTime;
        const RoutineHandle show = ShowRewarded();
        RunFor(1);
        EXPECT_EQ(ads->calls.back(), "show c8e5b2d9f1a07634 Boost");
        EXPECT_EQ(hub->saveData().totalPlayTime, playTime);

        // The reward arrives before the show ends, and it counts even if a display failure
        // follows, as in the last case.
        if (pays) On(Rewarded).onRewardReceived();
        EXPECT_FALSE(ShowRewarded().isRunning()) << "a second show ends at once, and leaves the reward alone";
        (failsToDisplay ? On(Rewarded).onDisplayFailed : On(Rewarded).onClosed)();
        RunFor(2);
        EXPECT_FALSE(show.isRunning());
        EXPECT_EQ(hub->LastRewardedReceived(), pays);
        // Two seconds after the end, an advertisement that paid nothing is still ready, while one
        // that paid has been used up.
        EXPECT_EQ(hub->RewardedReady(), !pays);
        EXPECT_EQ(TakeEvents(), failsToDisplay ? Lines{"zq_error arg=AddService.RewardedDisplayFailed"} : Lines{});
    }
}

TEST_F(AdsTest, AnInterstitialNeedsItsIntervalAndOnlyAShownOneResetsIt) {
    LaunchAndSettle();
    // An interval just 0.01 above the timer is enough for the routine to end without reaching the
    // client.
    EXPECT_FALSE(TryInterstitial(hub->InterstitialTimer() + 0.01f).isRunning());
    EXPECT_THAT(ads->calls, IsEmpty());

    // The first try reaches the client and fails to display. The second finds nothing ready, so it
    // leaves an event but no entry in the client's calls.
    TryInterstitial(1);
    On(Interstitial).onDisplayFailed();
    RunFrames(1);
    TryInterstitial(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("zq_error arg=AddService.InterstitialDisplayFailed", "zq_interstitial_not_ready"));
    // The failed show left the timer running and did not count as shown.
    EXPECT_GT(hub->InterstitialTimer(), 1);
    EXPECT_FALSE(hub->LastInterstitialShown());

    // Two seconds are enough for a new interstitial to load; only the close that follows sets the
    // timer back to 0.
    RunFor(2);
    TryInterstitial(1);
    On(Interstitial).onClosed();
    RunFrames(1);
    EXPECT_THAT(ads->calls, ElementsAre("show e7c2a9f0b4d1836c ", "show e7c2a9f0b4d1836c "));
    EXPECT_EQ(hub->InterstitialTimer(), 0);
    EXPECT_TRUE(hub->LastInterstitialShown());
}

TEST_F(AdsTest, AnInterstitialIsDueTheMomentItsTimerReachesTheInterval) {
    LaunchAndSettle();
    RunFor(2);
    // Asking for exactly the timer's value pins the comparison as inclusive.
    TryInterstitial(hub->InterstitialTimer());
    EXPECT_THAT(ads->calls, ElementsAre("show e7c2a9f0b4d1836c "));
}

TEST_F(AdsTest, AShowThatThrowsCountsAsADisplayFailure) {
    LaunchAndSettle();
    ads->throwsOnShow = true;
    // The exception stays inside the hub: the caller gets a finished routine, the exception is
    // logged, and the event is the same one that onDisplayFailed causes.
    EXPECT_FALSE(ShowRewarded().isRunning());
    EXPECT_FALSE(hub->AdPlaying());
    EXPECT_THAT(TakeEvents(), Contains("zq_error arg=AddService.RewardedDisplayFailed"));
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("no surface"));
}

TEST_F(AdsTest, TheEmergencyButtonEndsAnAdvertisementThatStaysOpen) {
    LaunchAndSettle();
    const auto overlay = Named("Overlay").Find<Canvas>();
    const RoutineHandle show = TryInterstitial(0);
    // No callback is fired, so the show would stay open. The overlay with the button appears
    // between 4.9 and 5.1 seconds into it, and a tap there ends the show as a shown one.
    RunFor(4.9f);
    EXPECT_FALSE(overlay->enabled());
    RunFor(0.2f);
    EXPECT_TRUE(overlay->enabled());
    Finger().Tap(Named("EmergencyNext"));
    EXPECT_FALSE(show.isRunning());
    EXPECT_TRUE(hub->LastInterstitialShown());
    EXPECT_FALSE(overlay->enabled());
}

TEST_F(AdsTest, RevenueAboveZeroAndOneClickPerShowAreReported) {
    LaunchAndSettle();
    TryInterstitial(0);
    // The second click of the same show is dropped, and so is the payment of 0. The payment of 0.5
    // becomes two analytics events and three mirrored entries.
    On(Interstitial).onClicked();
    On(Interstitial).onClicked();
    On(Interstitial).onRevenuePaid({0, "Net", "unit", "Menu", "INTER"});
    On(Interstitial).onRevenuePaid({0.5, "Net", "unit", "Menu", "INTER"});
    EXPECT_THAT(TakeEvents(), ElementsAre("zq_ad_click placement=interstitial",
                                          "zq_revenue placement=interstitial revenue=0.5 ad_placement=Menu",
                                          "ad_impression ad_platform=AppLovin ad_source=Net ad_unit_name=unit "
                                          "ad_format=INTER value=0.5 currency=USD ad_placement=Menu"));
    EXPECT_THAT(services->mirrored, ElementsAre(HasSubstr("zq_ad_click"), HasSubstr(" revenue=0.500000000000000000 "),
                                                "- event_name= adid=D ad_placement=Menu",
                                                "revenue applovin_max_sdk 0.5 USD Net unit Menu"));
}

TEST_F(AdsTest, WithoutAKeyTheClientStaysUnstartedAndEventsStillLeave) {
    // The settings are written before Launch so that the hub starts up with them.
    WriteContent("Settings/Publisher.json",
                 R"({"type": "PublisherSettings", "editions": [{"sceneFileName": "IvoryShop"}]})");
    ads->starts = false;
    Launch();
    RunFor(3);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("no advertisement SDK key")));
    EXPECT_THAT(TakeEvents(), SizeIs(4));
    EXPECT_FALSE(hub->RewardedReady());
}

TEST_F(AdsTest, TheReviewTakesTheInterstitialsPlaceOnceWhateverItsOutcome) {
    // Each list holds the store's answers to the steps of one review flow. With 0 the flow goes
    // on, and any other code ends it, so the three cases are full success, failure at the first
    // step and failure at the second.
    for (const auto& errors : {std::vector{0, 0}, std::vector{3}, std::vector{0, 3}}) {
        services->reviewSteps.clear();
        ads->calls.clear();
        LaunchWithRecord(R"({"totalPlayTime": 1196})");
        // The record starts at 1196 seconds of play, so 3.9 more give 1199.9 and no review.
        // Another 0.2 passes 1200, and the next due interstitial gives way to the review.
        RunFor(3.9f);
        TryInterstitial(100);
        EXPECT_THAT(services->reviewSteps, IsEmpty());
        RunFor(0.2f);
        TakeEvents();

        // The prompt takes no time from the interstitials' count.
        const float counted = hub->InterstitialTimer();
        EXPECT_GT(counted, 4);
        for (size_t step = 0; step < errors.size(); ++step) {
            TryInterstitial(0);
            TryInterstitial(0);
            ASSERT_THAT(services->reviewSteps, SizeIs(step + 1)) << "routines that overlap share one flow";
            services->reviewSteps.back()({errors[step]});
            RunFrames(2);
        }
        EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(errors.back() != 0));
        EXPECT_THAT(TakeEvents(), ElementsAre("zq_store_review"));
        EXPECT_TRUE(StoredRecord().reviewRequested);
        EXPECT_THAT(ads->calls, IsEmpty());
        EXPECT_GT(hub->InterstitialTimer(), counted);
        // With the review done, the same call shows an advertisement again.
        TryInterstitial(0);
        EXPECT_THAT(ads->calls, SizeIs(1));
    }
}

TEST_F(AdsTest, PastItsToleranceTheNoConnectionWindowHoldsTheInterstitialUntilTheNetworkIsBack) {
    // The window's animation has to settle at the same scale with short frames and with long ones.
    for (const float frameSeconds : {FrameSeconds, 0.25f}) {
        SCOPED_TRACE(frameSeconds);
        LaunchAndSettle();
        hub->InitNoConnectionWindow(10);
        services->isOnline = false;
        RunFor(9.5f);
        // After 9.5 of the 10 tolerated seconds a try is not held: it ends at once because its
        // interval is not reached.
        EXPECT_FALSE(TryInterstitial(1000).isRunning());
        RunFor(2);
        // At 11.5 seconds offline the routine keeps running without an advertisement until the
        // window has closed, and then shows the one it was started for.
        const RoutineHandle held = TryInterstitial(0);
        for (float time = 0; time < 5; time += frameSeconds) runtime().Step(frameSeconds);
        EXPECT_TRUE(Named("Overlay").Find<Canvas>()->enabled());
        EXPECT_THAT(Named("Frame").transform().localScale(), Near({0.75f, 0.75f, 1}));
        EXPECT_FALSE(hub->AdPlaying());

        services->isOnline = true;
        RunFor(1.5f);
        EXPECT_FALSE(Named("Frame").isActiveSelf());
        EXPECT_TRUE(hub->AdPlaying() && held.isRunning());
    }
}

TEST_F(AdsTest, TheRewardButtonFiresOnlyWhenReadyOrFreeAndNeverFromADrag) {
    Launch();
    const auto button = Spawn<RewardButton>(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "RectTransform": {"size": 400}, "Image": {},
        "Velmora.RewardButton": {"baseImage": ".", "movieIcon": "Movie", "loadingIcon": "Spinner", "inactiveColorTint": "#FF0000"}},
        "children": [{"name": "Movie", "components": {"Image": {}}}, {"name": "Spinner", "components": {"Image": {}}}]}]})");
    std::vector<int> fired;
    button->ManualStart([&](int id) { fired.push_back(id); }, false, "", 7, nullptr);
    // Gives one update and one tap, and tells whether the callback ran exactly once with the id 7.
    // The exchange empties the list, so each call judges its own tap alone.
    const auto tapFires = [&](bool isReady) {
        button->ManualUpdate(isReady, 0.25f);
        Finger().Tap(button->gameObject());
        return std::exchange(fired, {}) == std::vector{7};
    };
    EXPECT_FALSE(tapFires(false));
    EXPECT_EQ(button->Find<Image>()->color(), Colors::Red);
    // One update of 0.25 seconds turns the spinner by 90 degrees, a full turn a second.
    EXPECT_THAT(button->transform().FindChild("Spinner")->localEulerAngles(), Near({0, 0, 90}));
    EXPECT_TRUE(tapFires(true));
    EXPECT_EQ(button->Find<Image>()->color(), Colors::White);
    button->pressed = true;
    EXPECT_FALSE(tapFires(true));
    button->Reset();
    // A free button fires even though the update reports that nothing is ready.
    button->ToFree();
    button->EnableClick({}, {});
    EXPECT_TRUE(tapFires(false));
    Finger().Drag({270, 480}, {300, 480});
    EXPECT_THAT(fired, IsEmpty());
}

// Runs the hub with keys that name a banner and two level tokens. They are registered ahead of the
// base configuration so that they are in place when it runs.
class OtherKeysTest : public AdsTest {
    struct Keys final : VavuroVero::AdKeys {
        Key BannerAdUnitId() const override { return "banner"; }
        Key AdjustLevelEndEventToken() const override { return "end"; }
        Key AdjustLevelLoopEventToken() const override { return "loop"; }
    };

    void Configure(Runtime& runtime) override {
        Velmora::AdKeys::Register<Keys>();
        AdsTest::Configure(runtime);
    }
};

TEST_F(OtherKeysTest, ABannerIsShownOnceAndCountsOneClickPerImpression) {
    LaunchAndSettle();
    On(Banner).onLoaded();
    On(Banner).onClicked();
    On(Banner).onClicked();
    // A payment marks a new impression, even one without revenue, and lets one more click through.
    // The second of the three clicks is therefore the one that is lost.
    On(Banner).onRevenuePaid({});
    On(Banner).onClicked();
    hub->HideBanner();
    RunFrames(2);
    // A load that completes after HideBanner must not bring the banner back.
    On(Banner).onLoaded();
    EXPECT_THAT(ads->calls, ElementsAre("create banner", "show banner", "hide banner"));
    EXPECT_THAT(TakeEvents(), ElementsAre("zq_ad_click placement=banner", "zq_ad_click placement=banner"));
}

TEST_F(OtherKeysTest, TokenEventsFollowTheirLevelEvent) {
    LaunchAndSettle();
    hub->OnLevelEnd(0, 0, true, true);
    // The two tokens come from Keys, and each is sent as an entry of its own after the level
    // event.
    EXPECT_THAT(services->mirrored, ElementsAre(HasSubstr("level_end"), "end", "loop"));
}

} // namespace
} // namespace Testing
