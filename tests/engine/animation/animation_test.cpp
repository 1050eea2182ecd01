/*
 * Drives animators and clip players over a small puppet and reads the pose of its arm. Controllers
 * and clips are given as JSON, where the first state listed is the one that starts. Time advances
 * in exact quarters of a second or in whole frames, so poses, state times and event counts can be
 * worked out by hand. Later tests cover transitions, layers, events and the handling of bad names
 * and bad content.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Near;

class CueListener final : public Behaviour {
public:
    // Clip events name their method as text, so OnEvent has to be registered under that name to be
    // reached.
    static void Describe(Fields<CueListener>& fields) { fields.Method("OnEvent", &CueListener::OnEvent); }

    std::vector<std::string> heard;

private:
    void OnEvent(std::string argument) {
        // The argument is stored first, since the listener no longer exists once its object is
        // destroyed.
        heard.push_back(argument);
        if (argument == "vanish") DestroyImmediate(gameObject());
    }
};

// Keeps its count in the animator's own parameter, where transition conditions can test it and a
// reset clears it.
class CountEntries final : public StateScript {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.SetInteger("count", animator.GetInteger("count") + 1);
    }
};

class AnimationTest : public Testing::EngineTest {
protected:
    void Configure(Runtime& runtime) override { runtime.registry().Add<CountEntries>("CountEntries"); }

    /// An object with an arm that rests at (0, 1, 0).
    template <class T>
    Ref<T> Puppet(std::string_view component) {
        const auto puppet = Spawn<T>(fmt::format(R"({{"components": {{{}}},
            "children": [{{"name": "Trunk", "children": [{{"name": "Arm", "position": [0, 1, 0]}}]}}]}})",
                                                 component));
        // Each call points arm at the newest puppet, so a test that makes several reads the last
        // one. Tracks say just "Arm" although it lies below Trunk, so they find it by name at any
        // depth.
        arm = puppet->transform().FindChild("Trunk/Arm");
        return puppet;
    }
    Ref<Animator> Animate(std::string_view controller) {
        return Puppet<Animator>(fmt::format(R"("Animator": {{"controller": {{{}}}}})", controller));
    }
    /// In quarters of a second, which add up exactly.
    void RunQuarters(int count) {
        for (int i = 0; i < count; ++i) runtime().Step(0.25f);
    }

    Ref<Transform> arm;
};

TEST_F(AnimationTest, KeysAreJoinedAsTheyAreWritten) {
    struct Case {
        const char* keys;
        bool loops;
        std::array<float, 5> quarters;
    };
    // A clip lasts 1 s by default. In a loop, listed keys leave room for the way back to the
    // first: [0, 4] has 4 at 0.5 s and is at 0 again after 1 s. Without a loop the last key falls
    // on the end, so [0, 4, 4] holds 4 from 0.5 s on. Timed keys also join across the seam: from 6
    // at 0.75 to 2 at 1.25, the value at 1 is 4. A key at 1 leaves no such gap, so 8 jumps back to
    // 0.
    for (const auto& [keys, loops, quarters] : {
             Case{"3", true, {3, 3, 3, 3, 3}},
             Case{"[0, 4]", true, {2, 4, 2, 0, 2}},
             Case{"[0, 4, 4]", false, {2, 4, 4, 4, 4}},
             Case{R"({"0.25": 2, "0.75": 6})", true, {2, 4, 6, 4, 2}},
             Case{R"({"0": 0, "1": 8})", true, {2, 4, 6, 0, 2}},
         }) {
        SCOPED_TRACE(keys);
        Animate(fmt::format(R"("states": {{"A": {{"loop": {}, "tracks": {{"Arm": {{"x": {}}}}}}}}})", loops, keys));
        for (const float x : quarters) {
            RunQuarters(1);
            EXPECT_THAT(arm->localPosition(), Near({x, 1, 0}));
        }
    }
}

TEST_F(AnimationTest, AClipBorrowsTracksAndWhatItLacksReturnsToRestEvenInACopy) {
    WriteContent("Clips.json", R"({"type": "AnimationClip", "assets": {
        "Walk": {"tracks": {"Arm": {"z": 2, "ry": 30}}},
        "Carry": {"like": "Clips/Walk", "tracks": {"Arm": {"ry": 90, "scale": 3}}}}})");
    const auto animator = Animate(R"("states": {"Carry": "Clips/Carry", "Idle": {}})");
    RunFrames(1);
    // Carry borrows z 2 from Walk but replaces its turn of 30 by 90. Forward is scaled to 0, 0, 3,
    // turned to 3, 0, 0 and moved by 0, 1, 2.
    EXPECT_THAT(arm->TransformPoint(Axis::Forward), Near({3, 1, 2}));

    // The copy is taken while the arm is posed. It must still know the original rest pose, as Idle
    // has no tracks to undo the difference.
    const auto copy = Instantiate(animator);
    copy->Play("Idle");
    RunFrames(1);
    EXPECT_THAT(copy->transform().FindChild("Trunk/Arm")->TransformPoint(Axis::Forward), Near({0, 1, 1}));
}

TEST_F(AnimationTest, PlayRestartsOnlyWhatHasFinishedOrIsGivenATime) {
    const auto animator =
        Animate(R"("states": {"Idle": {}, "Wave": {"clip": {"length": 2, "loop": false}, "speed": 2}})");
    animator->Play("Wave");
    RunQuarters(2);
    // Length 2 at speed 2 makes a pass of 1 s, so two quarters give 0.5. The state is still
    // running, so playing it again leaves its time alone. At 1.25 it has finished, and the same
    // request starts it from 0.
    animator->Play("Base Layer.Wave");
    const AnimatorStateInfo state = animator->CurrentState();
    EXPECT_TRUE(state.IsName("Wave"));
    EXPECT_EQ(state.normalizedTime, 0.5f);
    RunQuarters(3);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1.25f);
    animator->Play(state.fullPathHash);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
    animator->Play("Wave", 0, 0.75f);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.75f);
}

TEST_F(AnimationTest, AFadeLastsAShareOfTheCurrentStateAndCanBeBrokenIntoWithoutAJump) {
    const auto animator = Animate(R"("states": {"A": {"length": 4}, "B": {"tracks": {"Arm": {"x": 8}}},
                                                "C": {"tracks": {"Arm": {"x": -4}}}})");
    // A quarter of A's 4 s is 1 s, so after two quarters the arm is halfway from 0 to 8. A stays
    // the current state until the fade is over.
    animator->CrossFade("B", 0.25f);
    RunQuarters(2);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 4);
    EXPECT_TRUE(animator->CurrentState().IsName("A"));
    // The new fade starts from the blended 4, and a quarter of the way to -4 is 2. Starting from A
    // or B alone would give -1 or 5.
    animator->CrossFade("C", 0.25f);
    RunQuarters(1);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 2);
    RunQuarters(3);
    EXPECT_FLOAT_EQ(arm->localPosition().x, -4);
    EXPECT_TRUE(animator->CurrentState().IsName("C"));
}

TEST_F(AnimationTest, TransitionsFollowParametersAndExitTimesUntilTheObjectIsRecycled) {
    const auto animator = Animate(R"("parameters": ["phone", "count"],
        "states": {"Idle": {}, "Phone": {"clip": {}, "scripts": [{"type": "CountEntries"}]}, "Sulk": {}},
        "transitions": [{"to": "Phone", "when": ["phone"], "seconds": 0},
                        {"from": "Phone", "to": "Idle", "when": ["!phone", "count < 2"], "seconds": 0},
                        {"from": "Phone", "to": "Sulk", "when": ["count == 2"], "exitTime": 1, "seconds": 0}])");
    // The first stay in Phone makes the count 1, and eight quarters don't enter it again although
    // its transition has no "from". The second makes it 2, which rules out Idle. Sulk then waits
    // for exit time 1, so three quarters are too few and the fourth brings it.
    const auto expectAfter = [&](bool phone, int quarters, const char* state) {
        animator->SetBool("phone", phone);
        RunQuarters(quarters);
        EXPECT_TRUE(animator->CurrentState().IsName(state)) << state;
    };
    expectAfter(true, 8, "Phone");
    expectAfter(false, 1, "Idle");
    expectAfter(true, 1, "Phone");
    expectAfter(false, 3, "Phone");
    expectAfter(false, 1, "Sulk");

    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_EQ(animator->GetInteger("count"), 0);
}

TEST_F(AnimationTest, ALayerOverridesOnlyTheChannelsItHasKeysFor) {
    const auto animator = Animate(R"("states": {"Move": {"tracks": {"Arm": {"x": 2, "z": 2}}}},
        "layers": [{"name": "Arms", "weight": 0.5, "states": {"None": {}, "Hold": {"tracks": {"Arm": {"x": 6}}}}}])");
    animator->Play("Hold");
    RunFrames(1);
    // At weight 0.5 x lies midway between 2 and 6. The layer has no keys for z, so that stays at
    // the 2 of the base.
    EXPECT_THAT(arm->localPosition(), Near({4, 1, 2}));
    EXPECT_TRUE(animator->CurrentState(1).IsName("Arms.Hold"));
}

TEST_F(AnimationTest, EventsComeOncePerPassInOrderAndMayDestroyTheirObject) {
    const auto animator = Animate(R"("states": {
        "Step": {"length": 0.125, "events": [{"time": 0.5, "method": "OnEvent", "argument": "right"},
                                             {"time": 0, "method": "OnEvent", "argument": "left"}]},
        "Die": {"length": 0.01, "events": [{"time": 1, "method": "OnEvent", "argument": "vanish"}]}})");
    const auto listener = animator->gameObject().Add<CueListener>();
    RunQuarters(1);
    // A quarter of a second holds two passes of 0.125 s. Events come by time, not in the order
    // written, and the left due at the very end belongs to the next step.
    EXPECT_THAT(listener->heard, ElementsAre("left", "right", "left", "right"));
    RunQuarters(1);
    EXPECT_EQ(listener->heard.size(), 8u);
    animator->Play("Die");
    // One step covers 25 passes of this clip, and the first event destroys the animator's own
    // object. The passes still due must then be dropped.
    RunQuarters(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimationTest, UnknownNamesAreLoggedAndChangeNothing) {
    const auto animator = Animate(R"("states": {"Idle": {"tracks": {"Tail": {"x": 1, "y": 1}}}})");
    animator->Play("Fly");
    animator->CrossFade("Idle", 1, 3);
    animator->SetBool("wings", true);
    Make<Animator>()->Play("Idle");
    RunFrames(1);
    // One warning each for Tail, Fly, layer 3, wings and the animator without a controller. The
    // two channels of Tail share theirs.
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 5u);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_EQ(animator->CurrentState(7).fullPathHash, 0);
}

TEST_F(AnimationTest, BrokenContentIsRefused) {
    // In order: no states, zero length, an unknown channel, key times that run backwards, a
    // missing target state, an undeclared parameter and an operator that isn't supported. Such
    // content throws on loading, whereas wrong names at run time only log.
    for (const char* controller : {
             R"("states": {})",
             R"("states": {"A": {"length": 0}})",
             R"("states": {"A": {"tracks": {"Arm": {"w": 1}}}})",
             R"("states": {"A": {"tracks": {"Arm": {"x": {"0.5": 1, "0.2": 0}}}}})",
             R"("states": {"A": {}}, "transitions": [{"to": "B"}])",
             R"("states": {"A": {}}, "transitions": [{"to": "A", "when": ["flag"]}])",
             R"("parameters": ["n"], "states": {"A": {}}, "transitions": [{"to": "A", "when": ["n >= 1"]}])",
         }) {
        EXPECT_THROW(Animate(controller), ContentError) << controller;
    }
}

TEST_F(AnimationTest, AHumanoidFindsItsBonesByName) {
    const auto animator = Puppet<Animator>(R"("Animator": {"bones": {"LeftUpperArm": "Arm", "Jaw": "Missing"}})");
    EXPECT_EQ(animator->FindBone(HumanBone::LeftUpperArm), arm);
    EXPECT_FALSE(animator->FindBone(HumanBone::Jaw));
    EXPECT_FALSE(animator->FindBone(HumanBone::Hips));
}

TEST_F(AnimationTest, AClipPlayerPlaysItsDefaultClipAndThenAnyByName) {
    WriteContent("Drop.json", R"({"type": "AnimationClip", "loop": false, "tracks": {"Arm": {"y": [0, -1]}}})");
    const auto player = Puppet<ClipPlayer>(R"("ClipPlayer": {"clip": {"tracks": {"Arm": {"x": 5}}}})");
    RunFrames(1);
    EXPECT_THAT(arm->localPosition(), Near({5, 1, 0}));
    EXPECT_FALSE(player->Play("Drop"));

    player->AddClip(Content::Load<AnimationClip>("Drop"));
    EXPECT_TRUE(player->Play("Drop"));
    RunQuarters(5);
    // Values are offsets from rest: y ends at 1 - 1 = 0, and x returns to 0 because Drop has no
    // track for it. After 1.25 s the clip is over, but its last pose stays.
    EXPECT_THAT(arm->localPosition(), Near({}));
    EXPECT_FALSE(player->isPlaying());
}

} // namespace
} // namespace Engine
