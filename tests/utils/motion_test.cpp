/*
 * Checks helpers for animators, colliders, cameras and navigation agents against a running scene.
 * Objects are spawned from JSON text, time is moved on with RunFor, RunFrames and RunUntil, and
 * the state is read between the steps. Setup order matters: the controller has to be written
 * before an animator names it, and the floor has to stand before the surface is baked.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics2d/collider_2d.h"
#include "support/engine_test.h"
#include "utils/agents.h"
#include "utils/animators.h"
#include "utils/colliders.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::Optional;

namespace {

class MotionHelpersTest : public EngineTest {
protected:
    /// Two layers, each with two states of one second.
    Ref<Animator> MakePerson() {
        WriteContent("Person.json", R"({"type": "AnimatorController",
            "states": {"Idle": {"length": 1}, "Wave": {"length": 1}},
            "layers": [{"name": "Arms", "states": {"Idle": {"length": 1}, "Wave": {"length": 1}}}]})");
        // The bones are named in another order than the children, Skull is inactive and Back
        // carries nothing; the test of bone order relies on all three.
        return Spawn<Animator>(R"({
            "components": {"Animator": {"controller": "Person", "bones": {"Head": "Skull", "Spine": "Back", "Hips": "Pelvis"}}},
            "children": [{"name": "Skull", "active": false, "components": {"Body": {}, "BoxCollider": {}}},
                         {"name": "Back"}, {"name": "Pelvis", "components": {"Body": {}}}]})");
    }

    // The text in fields is the inside of a JSON object and must not be empty, since a comma
    // follows it.
    Ref<BoxCollider> MakeBox(const std::string& fields) {
        return Spawn<BoxCollider>("{" + fields + R"(, "components": {"BoxCollider": {}}})");
    }
};

} // namespace

TEST_F(MotionHelpersTest, WaitsForAStateToPassEachTimeOrBeLeft) {
    const auto animator = MakePerson();
    const auto runner = Make<Behaviour>();
    int calls = 0;
    const RoutineHandle twice = runner->Run(CoPlayAndWait(
        animator, "Wave", {0.5f, 1}, [&] { ++calls; }, 1));
    // States last one second, so each round adds 0.4 of normalised time: 0.4 passes no mark, 0.8
    // passes 0.5, and 1.2 passes 1 and ends the routine. Wave is already current in the first
    // round, before a frame has run.
    for (const int expected : {0, 1, 2}) {
        EXPECT_TRUE(IsCompleteWaiting(animator->CurrentState(1), "Wave"));
        RunFor(0.4f);
        EXPECT_EQ(calls, expected);
    }
    EXPECT_FALSE(twice || IsCompleteWaiting(animator->CurrentState(1), "Wave"));

    const RoutineHandle once = runner->Run(CoPlayAndWait(animator, "Wave", 1));
    RunFor(0.2f);
    EXPECT_TRUE(once);
    // Leaving Wave has to end the wait too, otherwise the routine would hang on a state that no
    // longer runs. It notices this at the next frame.
    PlayAllLayer(*animator, "Idle", 0, 0.25f);
    EXPECT_EQ(animator->CurrentState(1).normalizedTime, 0.25f);
    RunFrames(1);
    EXPECT_FALSE(once);

    CrossFadeAllLayer(*animator, "Wave", 0.1f);
    RunFor(0.2f);
    EXPECT_TRUE(animator->CurrentState(0).IsName("Wave") && animator->CurrentState(1).IsName("Wave"));
}

TEST_F(MotionHelpersTest, AnInsertedAnimationFadesBackToWhereTheLayerWas) {
    const auto animator = MakePerson();
    animator->Play("Idle", 0, 0.5f);
    InsertAnimation(*Make<Behaviour>(), *animator, "Wave");
    RunFor(0.9f);
    EXPECT_TRUE(animator->CurrentState().IsName("Wave"));
    RunFor(0.2f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    // Idle goes on as if it had not been interrupted: 0.5 + 0.9 + 0.2 = 1.6.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.6f, 0.05f);
}

TEST_F(MotionHelpersTest, FindsWhatBonesCarryInTheOrderOfTheBones) {
    const auto animator = MakePerson();
    const Engine::Transform& skull = animator->transform().child(0);
    EXPECT_EQ(GetHumanTransform(*animator, "Head"), &skull);
    EXPECT_FALSE(GetHumanTransform(*animator, "Jaw") || GetHumanTransform(*animator, "Skull"));
    // Hips comes before Head here, though Skull is the first child; being inactive does not leave
    // Skull out.
    EXPECT_THAT(GetRigidbodies(*animator),
                ElementsAre(animator->transform().child(2).Find<Body>(), skull.Find<Body>()));
    EXPECT_THAT(GetColliders(*animator), ElementsAre(skull.Find<Collider>()));
}

TEST_F(MotionHelpersTest, QueriesAroundACollider) {
    const auto crate = MakeBox(R"("position": [0, 1, 0], "scale": 4)");
    MakeBox(R"("position": [1.5, 1, 0], "scale": 0.5)");
    const auto above = MakeBox(R"("position": [0, 5, 0], "layer": "Ground")");
    const LayerMask ground = LayerMask::Of({"Ground"});
    EXPECT_THAT(GetBottomPosition(*crate), Near({0, -1, 0}));
    // The result holds the queried collider itself, so a caller who wants the others has to skip
    // it.
    EXPECT_THAT(Overlap(*crate), ElementsAre(crate));
    EXPECT_THAT(FindAbove<BoxCollider>(crate, 0, ground).ToVector(), ElementsAre(above));
    // A hit without the wanted component still yields an entry, and it is null.
    EXPECT_THAT(FindAbove<Body>(crate, 0, ground).ToVector(), ElementsAre(Ref<Body>()));

    const Ray down{{0, 10, 0}, -Axis::Up};
    // The upper box reaches from y = 4.5 to 5.5 and stops the ray before the crate; a mask of
    // Default lets the ray through. Starting at 10, the upper box is 4.5 away, just past the limit
    // of 4.
    EXPECT_FALSE(IsRayHitting(*crate, down));
    EXPECT_TRUE(IsRayHitting(*crate, down, 20, LayerMask::Of({"Default"})));
    EXPECT_FALSE(IsRayHitting(*above, down, 4));
}

TEST_F(MotionHelpersTest, ASwipeGivesADirectionWhenBothEndsHit) {
    const auto camera =
        Spawn<Camera>(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}})");
    MakeBox(R"("scale": [4, 1, 4], "layer": "Ground")");
    // The camera looks straight down, so a swipe up the screen runs forward in the world.
    EXPECT_THAT(TryGetDirectionFromTouch(*camera, {270, 480}, {270, 520}, 20, {"Ground"}),
                Optional(Near(Axis::Forward)));
    EXPECT_FALSE(TryGetDirectionFromTouch(*camera, {270, 480}, {270, 950}, 20, {"Ground"}));
    EXPECT_FALSE(TryGetDirectionFromTouch(*camera, {270, 480}, {270, 520}, 20, {"Default"}));
}

TEST_F(MotionHelpersTest, AnOffsetColliderIsMovedOnlyAsFarAsItSticksOut) {
    const auto collider =
        Spawn<Collider2D>(R"({"position": [0, 0, 5], "components": {"BoxCollider2D": {"offset": [6, 1], "size": 2}}})");
    // The collider spans 5 to 7 on x and the limit is 4, so the transform moves by -3. A second
    // call finds nothing sticking out and must leave it there.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EnsureInsideBounds(*collider, {{}, Vector3(8)});
        EXPECT_THAT(collider->transform().position(), Near({-3, 0, 5}));
    }
}

TEST_F(MotionHelpersTest, AnAgentHasArrivedOnlyOnceItStands) {
    MakeBox(R"("position": [0, -0.5, 0], "scale": [10, 1, 10])");
    Make<NavSurface>()->Bake();
    const auto agent = Make<NavAgent>();
    EXPECT_TRUE(IsReachedDestinationOrGaveUp(*agent));
    agent->SetDestination({3, 0, 0});
    // No frame has run since the destination was set; a path not yet followed must not count as
    // arrival.
    EXPECT_FALSE(IsReachedDestinationOrGaveUp(*agent));
    ASSERT_TRUE(RunUntil([&] { return IsReachedDestinationOrGaveUp(*agent); }));
    EXPECT_THAT(agent->transform().position(), Near({3, 0, 0}, 0.2f));
}

} // namespace Utils
