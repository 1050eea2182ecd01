/*
 * Starts tweens on small scenes, lets the engine's clock run and compares the targets with values
 * worked out by hand. The easing curves are checked as plain functions; the other tests go through
 * the fixture, where RunFor or Step passes the time and the target's transform is read afterwards.
 * Callbacks write into locals captured by reference, so those locals have to outlive the stepping.
 * The last tests deal with lifetimes: targets destroyed, tweens killed and an exception thrown
 * while tweens are running.
 */
#include "engine/tween/tween.h"

#include "engine/core/enum_names.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::Near;

class TweenTest : public Testing::EngineTest {
protected:
    Ref<Transform> Thing(float x = 0) {
        const Ref<Transform> thing = SceneObject::Create("Thing")->transform();
        thing->SetPosition({x, 0, 0});
        return thing;
    }
};

TEST(EaseTest, EveryEaseIsContinuousAndKnownValuesHold) {
    for (const auto& [ease, name] : EnumEntries<Ease>()) {
        for (int step = 0; step < 2000; ++step) {
            const auto at = [&, shape = ease](int i) { return Tween::Evaluate(shape, static_cast<float>(i) / 2000); };
            // Neighbouring samples lie 1/2000 apart, so 0.04 lets a curve be as steep as 80 but
            // catches a jump where two pieces of a curve meet. The last pair ends at exactly 1.
            ASSERT_NEAR(at(step), at(step + 1), 0.04f) << name << " at " << step;
        }
    }
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_NEAR(Tween::Evaluate(Ease::OutBack, 0.5f), 1.0877f, 1e-4f);
    EXPECT_NEAR(Tween::Evaluate(Ease::OutBounce, 0.5f), 0.7656f, 1e-4f);
}

TEST_F(TweenTest, SettingsShapeAMove) {
    struct Case {
        const char* name;
        std::function<void(Tween::Handle)> set;
        float atHalf;
        float atTwoAndAHalf;
    };
    const auto linear = [](Tween::Handle tween) { return tween.SetEase(Ease::Linear); };
    // The move goes from x = 2 to x = 10 in one second. Out-quad has covered 0.75 of the way at
    // half time, so 2 + 8 * 0.75 = 8. Speed-based, the 1 counts as units per second instead, which
    // gives 2.5 and then 4.5.
    const Case cases[] = {
        {"out-quad by default", [](auto) {}, 8, 10},
        {"delay", [&](auto tween) { linear(tween).SetDelay(2); }, 2, 6},
        {"relative", [&](auto tween) { linear(tween).SetRelative(); }, 7, 12},
        {"from a value", [&](auto tween) { linear(tween).From(Vector3(-10, 0, 0)); }, 0, 10},
        {"speed", [&](auto tween) { linear(tween).SetSpeedBased(); }, 2.5f, 4.5f},
        {"restart", [](auto tween) { tween.SetLoops(Tween::Forever); }, 8, 8},
        {"yoyo", [](auto tween) { tween.SetLoops(2, Tween::Loop::Yoyo); }, 8, 2},
        {"incremental", [&](auto tween) { linear(tween).SetLoops(3, Tween::Loop::Incremental); }, 6, 22},
        {"paused", [](auto tween) { tween.Pause(); }, 2, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto thing = Thing(2);
        each.set(Tween::Move(thing, {10, 0, 0}, 1));
        RunFor(0.5f);
        EXPECT_NEAR(thing->position().x, each.atHalf, 1e-3f);
        // This brings the clock to 2.5 s, the middle of a third pass. The incremental case has
        // then gained 8 twice and half of 8 once: 2 + 16 + 4 = 22. The yoyo has ended after two
        // passes, back at 2.
        RunFor(2);
        EXPECT_NEAR(thing->position().x, each.atTwoAndAHalf, 1e-3f);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetTimeScale(0);
    std::string calls;
    Tween::Delay(0.1f, [&] { calls += "scaled"; });
    Tween::Delay(0.1f, [&] { calls += "unscaled"; }).SetUnscaled();
    RunFor(1);
    EXPECT_EQ(calls, "unscaled");
}

TEST_F(TweenTest, RotationsTakeTheShorterWayUnlessTheyTurnBy) {
    const auto to = Thing();
    const auto by = Thing();
    Tween::LocalRotate(to, {0, 270, 0}, 1).SetEase(Ease::Linear);
    Tween::RotateBy(by, {0, 270, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // Turning to 270 degrees is shorter backwards, by 90, so halfway stands at -45, which reads as
    // 315. Turning by 270 goes the long way and stands at 135.
    EXPECT_THAT(to->eulerAngles(), Near({0, 315, 0}, 0.01f));
    EXPECT_THAT(by->eulerAngles(), Near({0, 135, 0}, 0.01f));
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesToRest) {
    const auto thing = Thing();
    float least = 1;
    float most = 1;
    Tween::PunchScale(thing, Vector3(0.5f), 1, 4).OnUpdate([&] {
        least = std::min(least, thing->localScale().x);
        most = std::max(most, thing->localScale().x);
    });
    RunFor(1);
    EXPECT_NEAR(most, 1.5f, 0.01f);
    // The swing back reaches three quarters of the punch: 1 - 0.75 * 0.5 = 0.625.
    EXPECT_NEAR(least, 0.625f, 0.01f);
    // Compared exactly, because a punch must leave no remainder that would add up over repeated
    // punches.
    EXPECT_EQ(thing->localScale(), Vector3(1));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrames) {
    // One pass of the sequence lasts 0.25 s, so a frame of 0.3 s runs past a whole pass and into
    // the next one. The callbacks must still see the positions that belong to their place in the
    // order.
    for (const float frame : {1.0f / 60, 0.3f}) {
        const auto thing = Thing();
        std::vector<Vector3> seen;
        const auto look = [&] { seen.push_back(thing->position()); };
        Tween::Sequence::Create()
            .Append(Tween::MoveAxis(thing, 0, 1, 0.1f).SetRelative())
            .Join(Tween::MoveAxis(thing, 1, 5, 0.05f))
            .AppendCallback(look)
            .AppendInterval(0.05f)
            .Append(Tween::MoveAxis(thing, 0, 2, 0.1f).SetRelative())
            .SetLoops(2)
            .OnComplete(look);
        for (int i = 0; i < 40; ++i) runtime().Step(frame);
        // The second pass starts again from x = 0, so the relative moves give 1 at the callback in
        // both passes and 1 + 2 = 3 at the end, not a growing sum.
        EXPECT_THAT(seen, testing::ElementsAre(Near({1, 5, 0}), Near({1, 5, 0}), Near({3, 5, 0}))) << frame;
    }
}

TEST_F(TweenTest, AYoyoSequencePlaysItsPartsBackwards) {
    const auto thing = Thing();
    Tween::Sequence::Create()
        .Append(Tween::Move(thing, {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(Tween::Move(thing, {1, 4, 0}, 1).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever, Tween::Loop::Yoyo);
    RunFor(0.5f);
    // The samples fall at 1.5, 2.5, 3.5, 4.5 and 5.5 s. A pass lasts 2 s, so 2.5 s is half a
    // second into the way back and shows the same point as 1.5 s.
    for (const Vector3& expected :
         {Vector3(1, 2, 0), Vector3(1, 2, 0), Vector3(0.5f, 0, 0), Vector3(0.5f, 0, 0), Vector3(1, 2, 0)}) {
        RunFor(1);
        EXPECT_THAT(thing->position(), Near(expected));
    }
}

TEST_F(TweenTest, DiesQuietlyWithItsTargetAndTakesItsSequenceAlong) {
    const auto thing = Thing();
    const auto never = [] { FAIL(); };
    const auto alone = Tween::Move(thing, {1, 0, 0}, 1).OnComplete(never);
    // The scaling inside the inner sequence loses its target, which must end the inner sequence
    // and through it the outer one, before the outer one reaches its callback.
    const auto inner = Tween::Sequence::Create().Append(Tween::Scale(thing, 2, 1));
    const auto outer = Tween::Sequence::Create().Append(inner).AppendCallback(never);
    RunFor(0.5f);
    DestroyImmediate(thing->gameObject());
    RunFor(1);
    EXPECT_FALSE(alone.isActive() || outer.isActive());
}

TEST_F(TweenTest, CallbacksMayKillStartAndDestroy) {
    const auto thing = Thing();
    const auto other = Thing();
    int completions = 0;
    Tween::Move(thing, {1, 0, 0}, 0.1f).OnComplete([&] {
        // This also kills the scaling started below, whose completion would fail the test. The new
        // move has to start after the kill, or it would be killed as well.
        Tween::Kill(thing);
        Tween::Move(thing, {5, 0, 0}, 0.1f).OnComplete([&] { ++completions; });
    });
    Tween::Scale(thing, 9, 1).OnComplete([] { FAIL(); });
    // With a duration of 0 the first update is also the last, so the target vanishes between the
    // update callback and the completion, which must then be left out.
    Tween::Move(other, {1, 0, 0}, 0).OnUpdate([&] { DestroyImmediate(other->gameObject()); }).OnComplete([] {
        FAIL();
    });
    const auto sequence = Tween::Sequence::Create();
    // The lambda refers to the local handle, which lives until the end of the test. The second
    // callback is due at the same moment as the first and must still not run.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback([] { FAIL(); });
    // The exception must end up in the log and leave the other tweens running.
    Tween::Delay(0, [] { throw std::runtime_error("burnt"); });

    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(thing->position().x, 5);
    EXPECT_THAT(TakeLog(Log::Level::Exception), testing::ElementsAre("burnt"));
}

} // namespace
} // namespace Engine
