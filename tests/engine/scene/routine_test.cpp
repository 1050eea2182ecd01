/*
 * Checks how coroutines run on behalf of a behaviour: when they resume, what ends them and what an
 * exception does to them. Run() executes a routine up to its first wait before it returns, so the
 * counts below include one turn made before any frame has passed. The small routines at the top
 * are the material from which the tests build their cases.
 */
#include "engine/scene/probe.h"
#include "engine/tween/tween.h"

namespace Engine {
namespace {

using RoutineTest = Testing::ProbeTest;

// The action is taken by value so that it lives in the coroutine, which goes on long after the
// caller's temporary is gone.
Routine CoEveryFrame(std::function<void()> action) {
    while (true) {
        action();
        co_await NextFrame();
    }
}

Routine CoPause(float seconds) { co_await Seconds(seconds); }

// Waits once before it throws, so the exception arises inside a frame and not in the call of
// Run().
Routine CoThrow() {
    co_await NextFrame();
    throw std::runtime_error("burnt");
}

TEST_F(RoutineTest, RunsAtOnceAndResumesAfterEachKindOfWait) {
    const auto owner = Started("owner");
    std::vector<int> frames;
    const int start = Time::frameCount();
    const auto mark = [&] { frames.push_back(Time::frameCount() - start); };
    // The captures live in the lambda and not in the coroutine, so the lambda needs a name and has
    // to outlast the routine.
    const auto routine = [&]() -> Routine {
        mark();
        co_await NextFrame();
        mark();
        // At 60 frames a second 0.49 s is over after 30 frames, so from 1 to 31, and 0.16 s after
        // 10. Both lie between two frames, which keeps rounding from shifting the counts.
        co_await CoPause(0.49f);
        mark();
        co_await Until([&] { return Time::frameCount() - start == 40; });
        mark();
        co_await owner->Run(CoPause(0.16f));
        mark();
        co_await Tween::Scale(owner->transform(), 2, 0.16f);
        mark();
    };
    const RoutineHandle handle = owner->Run(routine());
    RunFrames(100);
    // A separate routine that was started later ends later in its frame, so its end is seen in the next.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 31, 40, 51, 61));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenFromInsideItself) {
    using End = std::function<void(Behaviour&, RoutineHandle)>;
    // Each case acts in turn 2, the first turn made in a frame. An expected 2 means that the
    // routine ended there; 6 is the turn at the start plus five frames, as a disabled component
    // keeps its routines.
    const std::pair<End, int> cases[] = {
        {[](Behaviour&, RoutineHandle handle) { handle.Stop(); }, 2},
        {[](Behaviour& owner, RoutineHandle) { DestroyImmediate(owner); }, 2},
        {[](Behaviour& owner, RoutineHandle) { DestroyImmediate(owner.gameObject()); }, 2},
        {[](Behaviour& owner, RoutineHandle) {
             owner.gameObject().SetActive(false);
             owner.gameObject().SetActive(true);
         },
         2},
        {[](Behaviour& owner, RoutineHandle) { owner.SetEnabled(false); }, 6},
    };
    for (const auto& each : cases) {
        const auto owner = Started("owner");
        int turns = 0;
        // Declared ahead of the call because the first turn runs inside Run(), before there is a
        // handle to return.
        RoutineHandle handle;
        handle = owner->Run(CoEveryFrame([&] {
            if (++turns == 2) each.first(*owner, handle);
        }));
        RunFrames(5);
        EXPECT_EQ(turns, each.second) << &each - cases;
        // The routine of the last case is still running and refers to locals of this pass, so it
        // has to end before they do.
        handle.Stop();
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsCallersOnly) {
    const auto owner = Started("owner");
    const auto caller = [&]() -> Routine {
        co_await CoThrow();
        ADD_FAILURE();
    };
    int turns = 0;
    // The exception passes from the inner routine into the one that waits for it and ends both,
    // yet it is logged once.
    const RoutineHandle failing = owner->Run(caller());
    owner->Run(CoEveryFrame([&] { ++turns; }));
    RunFrames(3);
    EXPECT_FALSE(failing.isRunning());
    // One turn at the start and three frames: a neighbour on the same owner is not disturbed.
    EXPECT_EQ(turns, 4);
    EXPECT_THAT(TakeLog(Log::Level::Exception), testing::ElementsAre("burnt"));
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveObject) {
    const auto owner = Started("owner");
    owner->gameObject().SetActive(false);
    EXPECT_FALSE(owner->Run(CoEveryFrame([] { FAIL(); })));
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);
}

} // namespace
} // namespace Engine
