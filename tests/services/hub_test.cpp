/*
 * Checks what the hub sends, stores and renders, mostly through the lines the scripted clients
 * keep. A test scripts the clients or the stored record, launches, steps the time by hand and
 * compares the result. Many launch several times in one body, since preferences outlast a launch
 * and the hub must tell a first start from a later one. The resolution tests swap in a hub
 * template of their own and read the outcome from the screen, the active quality and the saved
 * record.
 */
#include <filesystem>

#include "engine/graphics/quality.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/analytics/cpi_test_kit.h"
#include "services/hub/ab_test.h"
#include "services/hub/install_time.h"
#include "services/hub_fixture.h"
#include "services/keys/build_setting.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::MatchesRegex;
using testing::Optional;

TEST_F(HubTest, AFirstAndASecondLaunchSendTheirEventsAndKeepTheirRecords) {
    Launch();
    const std::string group = hub->GetTestGroupRawValue(0).value();
    EXPECT_THAT(group, MatchesRegex("Example_(On|Off)"));
    EXPECT_EQ(VavuroVero::AbTest::isExample(), group == "Example_On");
    const std::string installTime = std::to_string(GetInstallTimestamp());
    // Ten digits of seconds and then six zeros: the value counts microseconds but is exact only to
    // the second.
    EXPECT_THAT(installTime, MatchesRegex("[0-9]{10}000000"));
    RunFor(3);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("property test_group_0=" + group, "zq_first_open version=1.0.0",
                            "zq_session_start version=1.0.0", "zq_first_open install_time=" + installTime));
    // Attribution gets the same four sends as analytics, in the same order. The user property
    // travels as an event named user_properties, and the name and device id come before the
    // event's own parameters.
    EXPECT_THAT(services->mirrored, ElementsAre("- event_name=user_properties adid=D test_group_0=" + group,
                                                "- event_name=zq_first_open adid=D version=1.0.0",
                                                "- event_name=zq_session_start adid=D version=1.0.0",
                                                "- event_name=zq_first_open adid=D install_time=" + installTime));
    EXPECT_EQ(Preferences::GetString(CpiTestKit::SaveKey), R"({"totalPlayTime":0.0,"levelIndex":0})");
    const std::string record = Preferences::GetString(SystemService::SaveKey);
    // The doubled braces are fmt's escape for single ones. The whole text is compared, so a field
    // added, renamed or moved in the record fails here.
    EXPECT_EQ(record, fmt::format(R"({{"totalPlayTime":0.0,"vibrationEnabled":true,"soundEnabled":true,)"
                                  R"("testGroupAssigned":true,"reviewRequested":false,"testGroupValues":["{}"],)"
                                  R"("urpDpi":160.0,"msaa":1,"shadowCascadeEnabled":false,"firstOpenTime":"{}",)"
                                  R"("userData":"","prevFps":0.0,"prevUrpDpi":0.0}})",
                                  group, hub->saveData().firstOpenTime));
    EXPECT_THAT(hub->saveData().firstOpenTime, MatchesRegex("[-0-9]{10} [:0-9]{8}"));

    // The second launch finds its groups assigned and its first opening recorded, so both
    // zq_first_open events stay away and no group is drawn again. The record is still the same
    // text after 40 seconds, with totalPlayTime at 0.0, because no level call has come to save the
    // time.
    Launch({}, 2);
    RunFor(40);
    EXPECT_THAT(TakeEvents(), ElementsAre("property test_group_0=" + group, "zq_session_start version=1.0.0"));
    EXPECT_THAT(services->mirrored, Each(StartsWith("- "))) << "no engagement event, nor any other with a token";
    EXPECT_EQ(Preferences::GetString(SystemService::SaveKey), record);
    EXPECT_EQ(groupDraws, 1);
    EXPECT_EQ(hub->BuildVersion(), 1);
    EXPECT_EQ(services->trackingChecks, 2);
}

TEST_F(HubTest, TheClientsGetThisEditionsKeysAndTheLogDoesNot) {
    LaunchAndSettle();
    EXPECT_THAT(ads->sdkKey, testing::AllOf(SizeIs(86), StartsWith("Rb4Wn9")));
    hub->ShowDebugMenu();
    RunFor(1);
    // Quitting first means that the log and the files are searched with what is written on the way
    // out included.
    Quit();
    for (const Log::Level level : {Log::Level::Info, Log::Level::Warning}) {
        EXPECT_THAT(TakeLog(level), Not(Contains(HasSubstr(ads->sdkKey))));
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
        if (file.is_regular_file()) {
            // Optional also demands that the file could be read, so an unreadable file fails the
            // test instead of passing unsearched.
            EXPECT_THAT(Files::Read(file.path()), Optional(Not(HasSubstr(ads->sdkKey)))) << file.path();
        }
    }
    Launch();
    EXPECT_EQ(services->config.appToken, "p8o6i4u2y0t9");
    EXPECT_TRUE(services->config.needsCost);
    EXPECT_FALSE(services->config.fbAppId);
    EXPECT_EQ(VavuroVero::BuildSetting::GetSetting("AmberShop")->iconName(), "AppIcon_AmberShop");
    EXPECT_EQ(VavuroVero::BuildSetting::GetSetting("ivoryshop"), nullptr);
}

// The first launch leaves good records behind, and then the hub's alone is replaced by broken
// text. The hub draws groups and sends its install time again, but the zq_first_open with a
// version does not return, as it doesn't hang on the hub's record. The parse failure is logged
// once and no zq_exception event follows.
TEST_F(HubTest, AnUnreadableRecordIsAFirstLaunchForTheHubAloneAndIsNotReported) {
    LaunchAndSettle();
    LaunchWithRecord("{broken");
    RunFrames(2);
    EXPECT_THAT(TakeLog(Log::Level::Exception), SizeIs(1));
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("property"), StartsWith("zq_session_start"),
                                          StartsWith("zq_first_open install_time")));
    EXPECT_TRUE(StoredRecord().testGroupAssigned);
}

// Until the ad client has started, nothing is sent and no ad is loaded, yet play time still counts
// and is saved at the level start. The show routine ends without leaving an ad marked as playing.
TEST_F(HubTest, AClientThatNeverStartsHoldsEventsBackAndNothingElse) {
    ads->starts = false;
    Launch();
    RunFor(30);
    hub->OnLevelStart(0, 1, true);
    hub->Run(hub->CoShowRewarded("Boost"));
    EXPECT_THAT(services->events, IsEmpty());
    EXPECT_THAT(services->mirrored, IsEmpty());
    EXPECT_THAT(ads->loadTimes, IsEmpty());
    EXPECT_FALSE(hub->RewardedReady() || hub->AdPlaying());
    EXPECT_EQ(hub->BuildVersion(), 0);
    EXPECT_NEAR(StoredRecord().totalPlayTime, 30, 0.01);

    ads->starts = true;
    RunFrames(1);
    // The five are the four of a first launch and the level start, which comes last because held
    // events keep their order.
    EXPECT_THAT(services->events, SizeIs(5));
    EXPECT_THAT(services->events.back(), StartsWith("level_start"));
}

TEST_F(HubTest, InChinaEventsGoToAttributionOnly) {
    // The country is set before each launch. Tip reaches attribution in all four cases, while
    // analytics gets it only for HK.
    for (const auto& [country, isChina] : {std::pair{"CN", true}, {"chn", true}, {"China", true}, {"HK", false}}) {
        SCOPED_TRACE(country);
        ads->country = country;
        LaunchAndSettle();
        hub->SendEvent("Tip");
        EXPECT_EQ(services->events.empty(), isChina);
        EXPECT_THAT(services->mirrored, ElementsAre("- event_name=Tip adid=D"));
    }
}

TEST_F(HubTest, EventsWaitForTheDependencyCheckAndPassAServiceThatIsUnavailable) {
    services->holdsDependencyCheck = true;
    Launch();
    RunFor(1);
    EXPECT_THAT(services->mirrored, IsEmpty());
    // The check has an answer now, though a bad one. Attribution gets the four launch events that
    // were waiting, analytics gets none, and one error names the status.
    services->finishDependencyCheck(IAnalyticsClient::Status::Unavailable);
    RunFrames(1);
    EXPECT_THAT(services->mirrored, SizeIs(4));
    EXPECT_THAT(services->events, IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("Unavailable")));
}

// The refused Tip still reaches attribution, and the report of its failure is the second mirrored
// line. That report meets the same throwing client; if its own failure were reported too, each
// report would cause another without end.
TEST_F(HubTest, AClientThatAlwaysThrowsIsReportedOncePerEventAndNotForEver) {
    LaunchAndSettle();
    services->throwsOnEvents = true;
    hub->SendEvent("Tip");
    // The report of the failure leaves with the first send after the log has named its stack.
    RunFrames(1);
    Log::WaitForAll();
    RunFrames(2);
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("refused"));
    EXPECT_THAT(services->mirrored, SizeIs(2));
}

TEST_F(HubTest, LevelsReportTheirTimeWithLongFramesCappedAndNoneAsNaN) {
    Launch();
    runtime().Step(0.25f);
    // Drops the events of the launch, so that the list below starts with the level.
    TakeEvents();
    hub->OnLevelStart(0, 5, true);
    // The level fails in the frame it starts in, with no frame to average. The event must then say
    // 0, where dividing by zero frames would give NaN.
    hub->OnLevelFail(0, 5, true);
    runtime().Step(0.25f);
    runtime().Step(0.25f);
    // World and level are joined as world * 100 + level, so 2 and 3 give 203. Ending the level
    // doesn't reset its clock: the past level that ends next reports the same 0.5 seconds. The two
    // calls after that pass false and send nothing.
    hub->OnLevelEnd(2, 3, true, true);
    hub->OnPastLevelEnd(0, 1, true);
    hub->OnPastLevelFail(0, 1, false);
    hub->OnLevelEnd(0, 1, false, false);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("level_start total_play_time=0.25 world_wave=5",
                    "zq_level_fail level_time=0 avg_frame_time=0 total_play_time=0.25 world_wave=5",
                    "level_end level_time=0.5 avg_frame_time=0.25 total_play_time=0.75 world_wave=203 level_looped=1",
                    "zq_past_level_end level_time=0.5 avg_frame_time=0.25 total_play_time=0.75 world_wave=1"));
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("LevelFail: t=0.000 avgFrameTime=0.00"));

    // A frame of 60 seconds adds just a third of a second, so the total goes from 0.75 to about
    // 1.083. The level start passes false and sends no event, but still saves the time.
    runtime().Step(60);
    hub->OnLevelStart(0, 6, false);
    EXPECT_NEAR(StoredRecord().totalPlayTime, 0.75 + 1.0 / 3, 1e-6);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(HubTest, ATraceGoesOutInAtMostEightParts) {
    LaunchAndSettle();
    // Blank lines are skipped when the trace is split, and the eighth part takes all that is left,
    // here "8\n9\n10". The crash report gets the trace unsplit, hence the blank line after Bang.
    // An empty trace adds no trace parameter, and a message of level Error sends nothing.
    hub->OnLogReceived("Bang", "\n1\n2\n\n3\n4\n5\n6\n7\n\n8\n9\n10", Log::Level::Exception);
    hub->OnLogReceived("Bare", "", Log::Level::Exception);
    hub->OnLogReceived("Only an error", "1", Log::Level::Error);
    EXPECT_THAT(TakeEvents(), ElementsAre("zq_exception message=Bang trace1=1 trace2=2 trace3=3 trace4=4 trace5=5 "
                                          "trace6=6 trace7=7 trace8=8\n9\n10",
                                          "zq_exception message=Bare"));
    EXPECT_THAT(services->crashes, ElementsAre(StartsWith("Bang\n\n1"), "Bare\n"));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("Send Error to Firebase: Bang\n\ttrace1: 1\n"),
                                                        "Send Error to Firebase: Bare\n"));
}

TEST_F(HubTest, GroupsFillTheirSlotsAndReadAsEachType) {
    // The entries come out of order and with gaps. The slots reach up to index 3, with 1 and 2
    // left empty, and the entry without values is logged and doesn't lengthen the list to 5.
    entries = {{3, "Last", {"x"}}, {0, "First", {"y"}}, {5, "Empty", {}}};
    Launch();
    RunFrames(1);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("Entry has no value. index=5 prefix=Empty")));
    EXPECT_THAT(services->mirrored.front(),
                testing::EndsWith("test_group_0=First_y test_group_1= test_group_2= test_group_3=Last_x"));

    // The record says that groups are assigned, so its values are read and the entries above don't
    // replace them.
    LaunchWithRecord(
        R"({"testGroupAssigned": true, "testGroupValues": ["A_OFF", "A_-3", "A_12x", "A_", "AB_1", "A_2.5"]})");
    // What each reading must give for one slot, when the fallbacks are "none", true and 7. A
    // fallback in the table therefore means that the slot was out of range, had another prefix or
    // didn't parse as that type.
    struct Case {
        int index;
        std::string text;
        bool flag;
        int whole;
        float real;
    };
    // A number must parse to its end: "12x" is text but neither int nor float, and "2.5" is a
    // float but no int. "AB_1" doesn't match the prefix A, since the underscore must follow it
    // directly. "A_" matches with an empty text, which is not the same as no match.
    for (const Case& each : {Case{0, "OFF", false, 7, 7}, Case{1, "-3", true, -3, -3}, Case{2, "12x", true, 7, 7},
                             Case{3, "", true, 7, 7}, Case{4, "none", true, 7, 7}, Case{5, "2.5", true, 7, 2.5f},
                             Case{10, "none", true, 7, 7}, Case{-1, "none", true, 7, 7}}) {
        SCOPED_TRACE(each.index);
        EXPECT_EQ(hub->GetTestGroupStringValue(each.index, "A", "none"), each.text);
        EXPECT_EQ(hub->GetTestGroupBoolValue(each.index, "A", true), each.flag);
        EXPECT_EQ(hub->GetTestGroupIntValue(each.index, "A", 7), each.whole);
        EXPECT_EQ(hub->GetTestGroupFloatValue(each.index, "A", 7.0f), each.real);
    }
    // Slot 0 holds "A_OFF", so an entry with the prefix B finds no value there. The read without a
    // fallback gives true, while the pointer overloads return the fallback they are passed, for a
    // null entry as well.
    const AbTestEntry unassigned = AbTestEntry::CreateBool(0, "B");
    EXPECT_FALSE(hub->HasTestGroupValue(unassigned));
    EXPECT_TRUE(hub->GetTestGroupBoolValue(unassigned));
    EXPECT_FALSE(hub->GetTestGroupBoolValue(&unassigned, false));
    EXPECT_EQ(hub->GetTestGroupIntValue(nullptr, 4), 4);
}

TEST_F(HubTest, UserDataOutlastsALaunchAndFallsBackOnItsDefault) {
    using Data = CpiTestKit::SaveData;
    Launch();
    EXPECT_FALSE(hub->HasUserData());
    EXPECT_TRUE(hub->SaveUserData(Data{.levelIndex = 4}));
    Launch();
    EXPECT_EQ(hub->LoadUserData<Data>().levelIndex, 4);
    // The record itself is readable here and only the user data inside it is broken, so one
    // exception is logged and the load gives a default object.
    LaunchWithRecord(R"({"userData": "{"})");
    EXPECT_EQ(hub->LoadUserData<Data>().levelIndex, 0);
    EXPECT_THAT(TakeLog(Log::Level::Exception), SizeIs(1));
}

TEST_F(HubTest, TheInstallTimeSkipsWhatIsNoFolder) {
    dataFolder.Write("file", "");
    Lines paths{dataFolder / "missing", dataFolder / "file"};
    // A missing path and a plain file are both passed over. With nothing left the result is the
    // largest 64-bit value, so a caller must be ready for it.
    EXPECT_EQ(GetEarliestTimestamp(paths), std::numeric_limits<std::int64_t>::max());
    paths.push_back(dataFolder.path());
    EXPECT_NEAR(GetEarliestTimestamp(paths) / 1e6, std::time(nullptr), 600);
}

// Launches a template that derives from the shipped hub. Its three shadow map sizes all differ, so
// a test can tell which asset was chosen, and cascades are allowed. Setting this up in the
// constructor is early enough, as Configure reads hubPath only when a test launches.
class ResolutionTest : public HubTest {
protected:
    ResolutionTest() {
        display->current = {{1080, 1920}, 420, 59.94f};
        hubPath = "Hub";
        WriteContent("Hub.json", R"({"template": "Velmora/HyperCasual/Prefabs/SystemService", "components": {
            "SystemService": {"resolutionSettings": {"shadowCascadeEnabled": true, "urpAssets": [
                {"shadowMapSize": 2048}, {"shadowMapSize": 1024}, {"shadowMapSize": 4096}]}}}})");
    }
};

// The screen is scaled by density / dpi and each side rounded up to a multiple of 4: 1080 * 250 /
// 420 is 642.9 and becomes 644. The short side stays at 480 or more, so a density of 150 is raised
// to 420 * 480 / 1080 = 186.67. A density above the screen's own is cut to it, and a screen that
// reports 0 counts as 160.
TEST_F(ResolutionTest, TheDensityGivesTheRenderSizeAndTheShadowMap) {
    struct Case {
        Vector2Int screen;
        float dpi;
        float density;
        Vector2Int size;
        float applied;
        int shadowMap;
    };
    for (const Case& each :
         {Case{{1080, 1920}, 420, 250, {644, 1144}, 250, 2048}, Case{{1080, 1920}, 420, 150, {480, 856}, 186.67f, 1024},
          Case{{1920, 1080}, 420, 150, {856, 480}, 186.67f, 1024},
          Case{{1080, 1920}, 420, 1100, {1080, 1920}, 420, 4096}, Case{{540, 960}, 0, 250, {540, 960}, 160, 2048}}) {
        SCOPED_TRACE(each.density);
        display->current = {each.screen, each.dpi, 59.94f};
        // Three samples in the record end up as one in the active quality.
        LaunchWithRecord(fmt::format(R"({{"urpDpi": {}, "msaa": 3}})", each.density));
        EXPECT_EQ(Screen::renderSize(), each.size);
        EXPECT_NEAR(StoredRecord().urpDpi, each.applied, 0.01);
        EXPECT_EQ(Quality::Active()->shadowMapSize, each.shadowMap);
        EXPECT_EQ(Quality::Active()->samples, 1);
        EXPECT_EQ(Time::targetFrameRate(), 60);
    }
}

// With time to spare the hub raises density first, then sampling, then cascades; when slow it
// takes them back from the other end. A very slow frame rate cuts density at once, though sampling
// could still drop. The stored density and frame rate of the step before show whether that change
// paid off.
TEST_F(ResolutionTest, QualityStepsByTheFrameRateAndWhetherTheLastChangeHelped) {
    struct Case {
        const char* what;
        RenderLevers before;
        float prevDensity;
        float prevFps;
        double fps;
        RenderLevers after;
    };
    // One step is 10 percent, and a density far below the screen's takes two: 250 * 1.1 * 1.1 =
    // 302.5. After a cut, 37 to 40 frames counts as help and leads to another cut, but 38 to 40
    // does not and the cut is undone. After a rise, losing one frame is accepted and losing two
    // takes it back.
    for (const Case& each : {
             Case{"fast and far below", {250}, 0, 0, 54, {302.5f}},
             Case{"fast", {300}, 0, 0, 60, {330}},
             Case{"fast at full density", {420, 2}, 0, 0, 60, {420, 4}},
             Case{"fast at full sampling", {420, 4}, 0, 0, 60, {420, 4, true}},
             Case{"slow at first", {300}, 0, 0, 50, {270}},
             Case{"no better", {420, 4, true}, 420, 40, 40, {420, 4}},
             Case{"better by itself", {300}, 300, 39, 40, {330}},
             Case{"very slow", {420, 2}, 420, 20, 20, {378}},
             Case{"a cut that helped", {300}, 330, 37, 40, {270}},
             Case{"a cut that gained just the premium", {300}, 330, 38, 40, {330}},
             Case{"a rise that cost little", {300}, 270, 41, 40, {330}},
             Case{"a rise that cost much", {300}, 270, 42, 40, {270}},
         }) {
        SCOPED_TRACE(each.what);
        LaunchWithRecord(
            fmt::format(R"({{"urpDpi":{},"msaa":{},"shadowCascadeEnabled":{},"prevUrpDpi":{},"prevFps":{}}})",
                        each.before.density, each.before.msaa, each.before.cascades, each.prevDensity, each.prevFps));
        // The argument is a frame time in milliseconds, so 50 frames per second go in as 20.
        hub->TryChangeResolution(1000 / each.fps);
        const HubSaveData stored = StoredRecord();
        EXPECT_NEAR(stored.urpDpi, each.after.density, 0.01);
        EXPECT_EQ(stored.msaa, each.after.msaa);
        EXPECT_EQ(stored.shadowCascadeEnabled, each.after.cascades);
        EXPECT_EQ(Quality::Active()->shadowDistance, each.after.cascades ? 256 : 64);
        // The density and frame rate from before the step are saved for the next decision to
        // compare with.
        EXPECT_NEAR(stored.prevUrpDpi, each.before.density, 0.01);
        EXPECT_FLOAT_EQ(stored.prevFps, each.fps);
    }
}

TEST_F(ResolutionTest, OnlyALevelOfEightSecondsCountsAndAResizedWindowKeepsItsShare) {
    Launch();
    hub->SetShadowDistanceOverride(20);
    // Frames of 1/64 second add up without rounding error: 511 of them are just under 8 seconds
    // and change nothing, while 512 are exactly 8 and raise the density by two steps.
    for (const auto& [frames, density] : {std::pair{511, 250.0f}, {512, 302.5f}}) {
        for (int i = 0; i < frames; ++i) runtime().Step(1.0f / 64);
        display->current.size = {2160, 3840};
        hub->OnLevelStart(0, 0, false);
        EXPECT_NEAR(hub->ScreenDpi(), density, 0.01);
    }
    // On the first window 1080 * 302.5 / 420 is 777.9 and rounds up to 780. The doubled window
    // doubles that rounded size to 1560; rounding afresh would give 1556.
    EXPECT_EQ(Screen::renderSize(), Vector2Int(2 * 780, 2 * 1384));
    // The override outlasts the change of quality above, and clearing it brings back the 64 used
    // without cascades.
    EXPECT_EQ(Quality::Active()->shadowDistance, 20);
    hub->ClearShadowDistanceOverride();
    EXPECT_EQ(Quality::Active()->shadowDistance, 64);
}

} // namespace
} // namespace Testing
