/*
 * Checks the debugging helpers: the frame-rate meter with its watcher and view, interval timers,
 * the grid, the hidden corner gestures, queued routines and the scene reload key. The meter is
 * shared static state that advances only when something calls its Update, so the tests drive it
 * through a temporary behaviour or a view. Time advances by running frames, at about 60 to the
 * second, and the expected values follow from counting those frames.
 */
#include <memory>

#include <fmt/format.h>

#include "behaviours/diagnostics/fps.h"
#include "behaviours/diagnostics/hidden_command.h"
#include "behaviours/diagnostics/im_debug_menu.h"
#include "behaviours/diagnostics/im_grid.h"
#include "behaviours/diagnostics/interval_checker.h"
#include "behaviours/diagnostics/stackable_routine.h"
#include "behaviours_test.h"
#include "engine/ui/label.h"
#include "support/finger.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using testing::ElementsAre;

class DiagnosticsTest : public BehavioursTest {
protected:
    /// Frames in which the meter is driven, as a frame-rate view drives it.
    void MeasureFor(int frames) {
        const auto meter = Make<MeterDriver>();
        RunFrames(frames);
        // The driver goes at once, so that frames run later do not feed the meter. What it has
        // measured so far stays, which lets one window span two calls.
        DestroyImmediate(meter->gameObject());
    }

    class MeterDriver final : public Behaviour {
        void OnUpdate() override { FPS::Update(); }
    };
};

TEST_F(DiagnosticsTest, TheMeterHasNoValueUntilItsFirstWindowEnds) {
    EXPECT_FALSE(FPS::TryCurrent());
    MeasureFor(30);
    EXPECT_FALSE(FPS::TryCurrent());
    // 30 frames are half a second and leave the window open; with 31 more, 61 frames make just
    // over a second and close it.
    MeasureFor(31);
    ASSERT_TRUE(FPS::TryCurrent());
    EXPECT_NEAR(*FPS::TryCurrent(), 60, 1);
}

TEST_F(DiagnosticsTest, AWatcherAveragesAndStopsListeningWhenItGoes) {
    // With windows of half a second, 61 frames close two of them. The watcher averages over two
    // values, so it reports exactly once.
    FPS::SetSeconds(0.5f);
    std::vector<int> averages;
    {
        const auto watcher = std::make_unique<FPSWatcher>(2);
        watcher->onWatchFPS.Add([&](int fps) { averages.push_back(fps); });
        MeasureFor(61);
    }
    EXPECT_THAT(averages, testing::ElementsAre(testing::AllOf(testing::Ge(59), testing::Le(61))));
    EXPECT_TRUE(FPS::onUpdateFPS().empty());
    // The watcher was destroyed with its scope. Another 61 frames would have added a second
    // average if it were still listening.
    MeasureFor(61);
    EXPECT_EQ(averages.size(), 1u);
}

TEST_F(DiagnosticsTest, NoWindowAndNoIntervalGiveNumbers) {
    // A window of no length must still give a rate near 60, not a division by zero.
    FPS::SetSeconds(0);
    MeasureFor(2);
    ASSERT_TRUE(FPS::TryCurrent());
    EXPECT_NEAR(*FPS::TryCurrent(), 60, 1);

    // Dividing by an interval of 0 gives no usable share. A fresh checker answers 1, as complete,
    // and one with time still remaining answers 0.
    IntervalChecker checker(0);
    EXPECT_EQ(checker.GetRemainNormalized(), 1);
    EXPECT_TRUE(checker.Update(0.1f));
    IntervalChecker manual(0, true);
    manual.nextRemainTime = 1;
    EXPECT_EQ(manual.GetRemainNormalized(), 0);
}

TEST_F(DiagnosticsTest, AnIntervalIsDueOnTimeAndAManualOneStaysDue) {
    IntervalChecker automatic(2);
    IntervalChecker manual(2, true, 0);
    std::vector<int> dueAutomatic;
    std::vector<int> dueManual;
    // At 0.5 s a step, an interval of 2 s is due at step 4. The automatic one starts over and is
    // due again at 8, while the manual one is not reset here and so stays due from 4 on.
    for (int step = 1; step <= 8; ++step) {
        if (automatic.Update(0.5f)) dueAutomatic.push_back(step);
        if (manual.Update(0.5f)) dueManual.push_back(step);
    }
    EXPECT_THAT(dueAutomatic, testing::ElementsAre(4, 8));
    EXPECT_THAT(dueManual, testing::ElementsAre(4, 5, 6, 7, 8));
    // The last argument shifts the first wait by a random part of itself: 3 s with -1 gives
    // something from 2 to 3.
    IntervalChecker jittered(3, false, -1);
    EXPECT_GE(jittered.nextRemainTime, 2);
    EXPECT_LE(jittered.nextRemainTime, 3);
}

TEST_F(DiagnosticsTest, AGridTakesAFontSizeBeforeItIsFirstUsed) {
    IMGrid grid;
    EXPECT_NO_THROW(grid.SetSize(3, 4).SetFontSize(0.1f));
    std::vector<std::pair<int, int>> cells;
    grid.Foreach([&](int x, int y) { cells.emplace_back(x, y); });
    EXPECT_EQ(cells.size(), 12u);
    // The second cell is (0, 1), so y runs fastest and x changes after a full column of 4.
    EXPECT_EQ(cells[1], std::pair(0, 1));
}

/// Four fingers, one in each corner of the 540 x 960 screen, whose corners reach 135 and 240 pixels in.
class CornersTest : public DiagnosticsTest {
protected:
    void HoldCorners(bool fifth = false) {
        // Three fingers stand exactly on a corner's limit, which counts as inside: 135 and 240,
        // 405 = 540 - 135, and 720 = 960 - 240. The fifth is in the middle of the screen.
        const Vector2 places[] = {{135, 240}, {1, 959}, {405, 1}, {539, 720}, {270, 480}};
        for (int i = 0; i < (fifth ? 5 : 4); ++i) fingers[i].Press(places[i]);
    }
    void Lift(bool fifth = false) {
        for (int i = 0; i < (fifth ? 5 : 4); ++i) fingers[i].Release();
    }
    Testing::Finger fingers[5] = {Testing::Finger(0), Testing::Finger(1), Testing::Finger(2), Testing::Finger(3),
                                  Testing::Finger(4)};
};

// The name is taken by value because the routine runs on after the caller's string is gone. The
// list is a reference and must outlive the routine.
Routine CoStep(std::vector<std::string>& seen, std::string name, int frames) {
    seen.push_back(fmt::format("{} starts {}", name, Time::frameCount()));
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    seen.push_back(fmt::format("{} ends {}", name, Time::frameCount()));
}

Routine CoFail() {
    // Waiting a frame first makes the exception come out of a resumed routine, not out of its
    // start.
    co_await NextFrame();
    throw std::runtime_error("broken");
}

class MenuDriver final : public Behaviour {
public:
    IMDebugMenu menu{2, Key::F2};
    int drawn = 0;

private:
    void OnUpdate() override {
        menu.Update(Time::deltaTime());
        menu.OnGUI([this] { ++drawn; });
    }
};

TEST_F(CornersTest, TheHiddenCommandOpensOnlyAfterItsWholeHoldAndAgainAfterEachFurtherOne) {
    const auto command = Spawn<HiddenCommand>(R"({"components": {"Quillmoor.HiddenCommand": {}}})");
    int opened = 0;
    command->onOpen().Add([&] { ++opened; });
    for (int round = 0; round < 2; ++round) {
        HoldCorners();
        RunFor(9.9f);
        Lift();
    }
    EXPECT_EQ(opened, 0) << "two holds of 9.9 s do not add up";

    HoldCorners();
    RunFor(9.8f);
    EXPECT_EQ(opened, 0);
    // 9.8 s and 0.3 s are one unbroken hold of 10.1 s, just past the 10 s needed. Without lifting,
    // another 10.1 s opens it a second time.
    RunFor(0.3f);
    EXPECT_EQ(opened, 1);
    RunFor(10.1f);
    EXPECT_EQ(opened, 2);
    Lift();

    // A fifth finger, or one just outside its corner, spoils the gesture.
    HoldCorners(true);
    RunFor(11);
    Lift(true);
    // x = 136 is one pixel past the corner's limit of 135. The other three fingers take their
    // usual places, read with i - 1 because this list leaves out the first.
    fingers[0].Press({136, 240});
    for (int i = 1; i < 4; ++i) fingers[i].Press(std::array<Vector2, 3>{{{1, 959}, {405, 1}, {539, 720}}}[i - 1]);
    RunFor(11);
    Lift();
    EXPECT_EQ(opened, 2);
}

TEST_F(CornersTest, TheDebugMenuOpensAfterItsHoldOrAtOnceOnItsKeyAndDrawsOnlyWhileOpen) {
    const auto driver = Make<MenuDriver>();
    HoldCorners();
    // The menu was made with a hold of 2 s: 1.8 s is too short, and 0.3 s more makes 2.1 s.
    RunFor(1.8f);
    EXPECT_FALSE(driver->menu.isOpened());
    EXPECT_EQ(driver->drawn, 0);
    RunFor(0.3f);
    EXPECT_TRUE(driver->menu.isOpened());
    Lift();
    // The menu has already drawn for a few frames since it opened, so later counts are compared
    // with this one.
    const int drawn = driver->drawn;
    RunFrames(10);
    EXPECT_EQ(driver->drawn, drawn + 10);

    driver->menu.Close();
    RunFrames(10);
    EXPECT_FALSE(driver->menu.isOpened());
    EXPECT_EQ(driver->drawn, drawn + 10);

    Testing::PressKey(Key::F3);
    EXPECT_FALSE(driver->menu.isOpened());
    Testing::PressKey(Key::F2);
    EXPECT_TRUE(driver->menu.isOpened());
    driver->menu.Close();
    // Held on while open, the time counts again from nothing after a close.
    HoldCorners();
    RunFor(2.1f);
    EXPECT_TRUE(driver->menu.isOpened());
    // The hold goes on for 1.5 s with the menu open and 1.0 s after closing. Added up they would
    // pass 2 s, but only the last second counts.
    RunFor(1.5f);
    driver->menu.Close();
    RunFor(1.0f);
    EXPECT_FALSE(driver->menu.isOpened());
    Lift();
}

TEST_F(DiagnosticsTest, QueuedRoutinesRunInTurnAFrameApartAndNoMoreOnceTheHostIsOff) {
    struct Host final : Behaviour {};
    const auto host = Make<Host>();
    std::vector<std::string> seen;
    const auto step = [&](std::string name, int frames) { return CoStep(seen, std::move(name), frames); };
    const int first = Time::frameCount();
    StackableRoutine routines(*host);
    routines.Enqueue(step("a", 3));
    routines.Enqueue(step("b", 0));
    routines.Enqueue(step("c", 1));
    RunFrames(12);
    // a starts a frame after it is queued and waits three, from +1 to +4. b waits for none and
    // starts and ends at +5, and c runs from +6 to +7.
    EXPECT_THAT(seen, ElementsAre(fmt::format("a starts {}", first + 1), fmt::format("a ends {}", first + 4),
                                  fmt::format("b starts {}", first + 5), fmt::format("b ends {}", first + 5),
                                  fmt::format("c starts {}", first + 6), fmt::format("c ends {}", first + 7)));

    // One that fails is logged, and the next one still runs.
    seen.clear();
    routines.Enqueue(CoFail());
    routines.Enqueue(step("e", 0));
    RunFrames(4);
    EXPECT_THAT(seen, ElementsAre(testing::StartsWith("e starts"), testing::StartsWith("e ends")));
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("broken"));

    // A routine queued while the host is inactive is dropped, not kept: it does not run after the
    // host is active again either.
    seen.clear();
    host->gameObject().SetActive(false);
    routines.Enqueue(step("d", 0));
    RunFrames(3);
    host->gameObject().SetActive(true);
    RunFrames(3);
    EXPECT_THAT(seen, testing::IsEmpty());
}

TEST_F(DiagnosticsTest, ItsKeyReplacesTheScenesWithTheOneAtItsIndex) {
    // First relies on the reloader's default key and index, which the test shows to be R and the
    // opening scene. Onward sets both, Tab and index 1, which leads to IvoryShop.
    WriteContent("Scenes/VavuroVero.json", R"({"objects": [{"name": "First", "components": {"SceneReloader": {}}},
        {"name": "Onward", "components": {"SceneReloader": {"_resetKeyCode": "Tab", "_sceneIndex": 1}}}]})");
    WriteContent("Scenes/IvoryShop.json", R"({"objects": [{"name": "Second"}]})");
    Launch("VavuroVero");
    const auto first = FindInScenes<Transform>();
    ASSERT_EQ(first->name(), "First");
    Testing::PressKey(Key::C);
    RunFrames(2);
    EXPECT_TRUE(first);

    Testing::PressKey(Key::R);
    RunFrames(2);
    // The new scene has an object of the same name, so only the dead reference proves that the old
    // one was really replaced.
    EXPECT_FALSE(first);
    ASSERT_TRUE(FindInScenes<Transform>());
    EXPECT_EQ(FindInScenes<Transform>()->name(), "First");

    Testing::PressKey(Key::Tab);
    RunFrames(2);
    // Exactly one transform is left, so both objects of the earlier scene went when the second was
    // loaded.
    ASSERT_EQ(FindAllInScenes<Transform>().size(), 1u);
    EXPECT_EQ(FindInScenes<Transform>()->name(), "Second");
}

TEST_F(DiagnosticsTest, TheViewShowsNothingUntilTheFirstWindowEndsAndThenTheRate) {
    const auto view = Spawn(R"({"components": {"Canvas": {}, "Label": {}, "FPSView": {"_text": "."}}})");
    const auto& text = *view->Find<Label>();
    RunFrames(30);
    EXPECT_EQ(text.text(), "");
    RunFrames(31);
    EXPECT_THAT(text.text(), testing::AnyOf("FPS:59", "FPS:60", "FPS:61"));
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());

    // A second view in the scene drives the meter a second time in each frame.
    Instantiate(view);
    RunFrames(1);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("同じフレームでUpdateが複数呼ばれています"));
}

} // namespace
} // namespace Quillmoor
