/*
 * Runs the hub on the platform's local services, which write telemetry as JSON lines below the
 * data folder and show ads as cards in the scene. The launch helpers come from the hub fixture,
 * but what was sent is read back from the files, since the scripted clients aren't provided here.
 * Cards are found by their canvas and pressed with a simulated finger.
 */
#include "platform/services/local_services.h"

#include <filesystem>
#include <sstream>

#include "engine/input/pointer_handlers.h"
#include "engine/math/random.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/services/telemetry_file.h"
#include "services/hub_fixture.h"
#include "support/finger.h"

namespace Testing {
namespace {

using namespace Engine;

// Stands for a control that follows a drag. The flag falls only in OnEndDrag, so it shows whether
// the engine has ended a drag.
struct Steering final : Component, IDragHandler, IEndDragHandler {
    void OnDrag(const PointerEvent&) override { isSteering = true; }
    void OnEndDrag(const PointerEvent&) override { isSteering = false; }
    bool isSteering = false;
};

class LocalServicesTest : public HubTest {
protected:
    void ProvideClients(Runtime& runtime) override { Platform::ProvideLocalServices(runtime); }

    Lines LinesOf(std::string_view name) const {
        // The files are written in the background, so reading without this wait could miss the
        // last lines. A missing file reads as no lines.
        Files::WaitForAll();
        std::istringstream text(Files::Read(dataFolder / name).value_or(""));
        Lines lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    /// Empty while no card is showing.
    static Ref<Transform> CardPart(std::string_view path) {
        for (const auto& canvas : FindAllInScenes<Canvas>()) {
            if (canvas->name() == "AdCard") return canvas->transform().FindChild(path);
        }
        return nullptr;
    }
};

TEST_F(LocalServicesTest, WritesWhatTheServicesAreToldAsJsonLines) {
    // A single entry with a single value leaves the draw no choice, so the group is known to be
    // Only_A.
    entries = {{0, "Only", {"A"}}};
    LaunchAndSettle();
    hub->SendEvent("Tip", 1.5f);
    // A quote, a line break and a byte that is not valid UTF-8. The first two are escaped, so the
    // event stays on one line, and the byte turns into the replacement character.
    hub->SendEvent("Bad", "\"\n\xFF");
    Log::Exception(std::runtime_error("oops"));
    TakeLog(Log::Level::Exception);
    // Its event leaves with the next send.
    RunFrames(1);

    EXPECT_THAT(
        LinesOf("telemetry/analytics.jsonl"),
        ElementsAre(
            R"({"userProperty":"test_group_0","value":"Only_A"})",
            R"({"name":"zq_first_open","params":{"version":"1.0.0"}})",
            R"({"name":"zq_session_start","params":{"version":"1.0.0"}})",
            StartsWith(R"({"name":"zq_first_open","params":{"install_time":1)"),
            R"({"name":"Tip","params":{"Tip_arg":1.5}})", R"({"name":"Bad","params":{"Bad_arg":"\"\n�"}})",
            // Then where it was logged, for it was never thrown.
            StartsWith(R"({"name":"zq_exception","params":{"message":"oops","trace1":"runtime_error","trace2":")")));
    // Attribution parameters are text, so the 1.5 that analytics gets as a number arrives here as
    // a string with padded decimals.
    EXPECT_THAT(
        LinesOf("telemetry/attribution.jsonl"),
        Contains(R"({"name":"Tip","params":{"event_name":"Tip","adid":"local","Tip_arg":"1.500000000000000000"}})"));
    EXPECT_THAT(LinesOf("telemetry/crashes.jsonl"),
                ElementsAre(testing::AllOf(StartsWith(R"({"message":"oops\nruntime_error\n)"),
                                           testing::HasSubstr("WritesWhatTheServicesAreToldAsJsonLines"))));
    EXPECT_FALSE(hub->HasVibrator());
}

TEST_F(LocalServicesTest, AFullFileIsRotatedAndOneOlderKept) {
    Launch();
    Platform::TelemetryFile file(dataFolder / "log/a.jsonl", 9);
    for (int i = 10; i < 18; ++i) {
        file.Append([&](Writer line) { line.Set(i); });
        // A line too long for any file is dropped, and the lines after it kept.
        if (i == 14) file.Append([&](Writer line) { line.Set("far too long"); });
    }
    EXPECT_THAT(LinesOf("log/a.jsonl.1"), ElementsAre("13", "14", "15"));
    EXPECT_THAT(LinesOf("log/a.jsonl"), ElementsAre("16", "17"));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("log/a.jsonl: File too large")));
}

TEST_F(LocalServicesTest, AFolderThatCannotBeWrittenIsLoggedOncePerFileAndRecovers) {
    dataFolder.Write("telemetry", "a file in the folder's place");
    LaunchAndSettle();
    hub->SendEvent("Lost");
    RunFrames(1);
    hub->SendEvent("Lost again");
    Files::WaitForAll();
    EXPECT_THAT(TakeLog(Log::Level::Error),
                UnorderedElementsAre(HasSubstr("telemetry/analytics.jsonl"), HasSubstr("telemetry/attribution.jsonl")));

    // With the obstacle gone the next send writes again and says so once per file. The events sent
    // in between are lost: the file holds Kept alone.
    std::filesystem::remove(dataFolder / "telemetry");
    hub->SendEvent("Kept");
    EXPECT_THAT(LinesOf("telemetry/analytics.jsonl"), ElementsAre(HasSubstr("Kept")));
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                UnorderedElementsAre(HasSubstr("telemetry/analytics.jsonl is written again, after"),
                                     HasSubstr("telemetry/attribution.jsonl is written again, after")));
}

TEST_F(LocalServicesTest, ARewardedCardPaysOnlyWhenWatchedToItsEnd) {
    LaunchAndSettle();
    // The game stands still, yet the card must count down, so it can't depend on scaled time. It
    // is still open after 178 frames and gone by 182.
    Time::SetTimeScale(0);
    const RoutineHandle watched = hub->Run(hub->CoShowRewarded("Boost"));
    RunFrames(90);
    EXPECT_EQ(CardPart("Page/Timer/Seconds")->Find<Label>()->text(), "2");
    RunFrames(88);
    EXPECT_TRUE(watched.isRunning());
    RunFrames(4);
    EXPECT_FALSE(watched.isRunning());
    EXPECT_TRUE(hub->LastRewardedReceived());
    EXPECT_FALSE(CardPart("Page"));

    Time::SetTimeScale(1);
    hub->LoadRewarded();
    ASSERT_TRUE(RunUntil([&] { return hub->RewardedReady(); }, 2));
    const RoutineHandle closed = hub->Run(hub->CoShowRewarded("Boost"));
    RunFor(2.5f);
    // Closed after 2.5 seconds, before its end, so the routine finishes but no reward is marked.
    Finger().Tap(CardPart("Page/Close")->gameObject());
    RunFrames(1);
    EXPECT_FALSE(closed.isRunning());
    EXPECT_FALSE(hub->LastRewardedReceived());
    EXPECT_THAT(LinesOf("telemetry/analytics.jsonl"), Not(Contains(HasSubstr("revenue"))));
}

TEST_F(LocalServicesTest, TheCardTakesTheScreenFromOldAndNewPressesAlike) {
    LaunchAndSettle();
    const auto floor = Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {"Image": {}}}]})");
    const auto steering = floor->Add<Steering>();
    Finger finger;
    finger.Press({200, 400});
    finger.MoveBy({40, 0});
    ASSERT_TRUE(steering->isSteering);

    hub->Run(hub->CoTryShowInterstitial(0));
    // The finger hasn't been lifted, so the flag can fall only because the card ended the running
    // drag. The press after the release then checks that a new one doesn't get through either.
    finger.MoveBy({40, 0});
    EXPECT_FALSE(steering->isSteering);
    finger.Release();
    finger.Press({200, 400});
    finger.MoveBy({40, 0});
    EXPECT_FALSE(steering->isSteering);
    finger.Release();

    RunFor(3);
    EXPECT_TRUE(hub->LastInterstitialShown());
    finger.Press({200, 400});
    finger.MoveBy({40, 0});
    EXPECT_TRUE(steering->isSteering);
}

TEST_F(LocalServicesTest, NothingAfterTheGroupDrawTouchesTheGenerator) {
    LaunchAndSettle();
    // The same seed gives the same first value. If an ad or a level start drew even one number,
    // the value read at the end would be a later one of the sequence. Seeding follows the launch,
    // so the group draw doesn't count.
    Random::Seed(5);
    const float undisturbed = Random::Value();
    Random::Seed(5);
    hub->Run(hub->CoShowRewarded("Boost"));
    RunFor(12);
    hub->OnLevelStart(0, 1, true);
    hub->Run(hub->CoTryShowInterstitial(0));
    RunFor(1);
    EXPECT_EQ(Random::Value(), undisturbed);
    // The engine now quits under an open card.
}

} // namespace
} // namespace Testing
