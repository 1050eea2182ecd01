/*
 * Drives the motion behaviours with known positions and times and compares the resulting
 * transforms with values worked out by hand. Most scenes come from JSON, while the chaser, the
 * roll axis and the spline functions are also called directly. Frames are run wherever a behaviour
 * acts by itself, and left out where a call must take effect at once. The ring tests share helpers
 * that read an object's angle from its wrapper and its ring from the wrapper's parent.
 */
#include "behaviours/motion/chaser.h"
#include "behaviours/motion/curve_util.h"
#include "behaviours/motion/face_camera_with_angle.h"
#include "behaviours/motion/orbit_controller.h"
#include "behaviours/motion/roll_move.h"
#include "behaviours/motion/sync_position.h"
#include "behaviours/motion/tilter.h"
#include "behaviours/motion/two_point_arrow.h"
#include "behaviours/register.h"
#include "engine/content/type_info.h"
#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::Near;

class MotionComponentsTest : public Testing::EngineTest {
protected:
    // Spawn finds components by the names used in the JSON, so the behaviours have to be in the
    // registry of the runtime first.
    void Configure(Runtime& runtime) override { RegisterBehaviours(runtime.registry()); }

    /// A controller named "Orbit" under a "Stage", and that many balls spread along x far from it.
    Ref<OrbitController> Orbit(std::string_view fields = {}) {
        // The fields are pasted in as raw JSON members; the innermost pair of braces is fmt's
        // placeholder and the doubled ones become the object around it. The controller needs a
        // parent, because its rings are made beside it and not below it.
        const auto stage = Spawn(fmt::format(R"({{"name": "Stage", "children": [
            {{"name": "Orbit", "components": {{"OrbitController": {{{}}}}}}}]}})",
                                             fields));
        return stage->FindInChildren<OrbitController>();
    }
    std::vector<Ref<Transform>> Balls(int count, float start = 100) {
        std::vector<Ref<Transform>> balls;
        for (int i = 0; i < count; ++i) {
            balls.push_back(SceneObject::Create(fmt::format("Ball{}", i))->transform());
            balls.back()->SetPosition({start + static_cast<float>(i), 0, 0});
        }
        return balls;
    }
    /// The wrapper's turn about y, in 0..360.
    static float AngleOf(const Transform& orbit) { return orbit.parent()->localEulerAngles().y; }
    // The chain is object, wrapper, ring. Both helpers follow parents without a check, so they are
    // only for objects that have been added to an orbit.
    static std::string RingOf(const Transform& orbit) { return orbit.parent()->parent()->name(); }
};

TEST_F(MotionComponentsTest, RingsHoldWhatTheirCircumferenceAllowsAndAtLeastOne) {
    struct Case {
        const char* fields;
        int index;
        int layer;
        int capacity;
    };
    // The default rings have radii 2, 3.5, 5 and so on, and a ring holds the whole part of its
    // circumference less one: 12.57 gives 11, 21.99 gives 20. An index stays in a ring up to the
    // running total, so 11 is in ring 0, 12 in ring 1 and 32 in ring 2. A width of 100 would leave
    // no room and is raised to one per ring; a width of 0 gives a huge capacity instead of a
    // division by zero.
    for (const auto& [fields, index, layer, capacity] :
         {Case{"", 0, 0, 11}, Case{"", 11, 0, 11}, Case{"", 12, 1, 20}, Case{"", 31, 1, 20}, Case{"", 32, 2, 30},
          Case{"", 31 + 30 + 39 + 49 + 58 + 68 + 1, 7, 77}, Case{R"("_widthPerOrbit": 100)", 5, 4, 1},
          Case{R"("_widthPerOrbit": 0)", 1000000, 0, std::numeric_limits<int>::max() - 1},
          Case{R"("_minOrbitDistance": 1, "_distancePerLayer": 0)", 9, 1, 5}}) {
        SCOPED_TRACE(testing::Message() << fields << " " << index);
        int found = 0;
        EXPECT_EQ(Orbit(fields)->GetLayer(index, found), layer);
        EXPECT_EQ(found, capacity);
    }

    // One object per ring puts the third in ring 2, at radius 2 + 1.5 * 2 = 5.
    const auto wide = Orbit(R"("_widthPerOrbit": 100)");
    for (const auto& ball : Balls(3)) wide->AddOrbit(*ball, 0);
    EXPECT_EQ(wide->maxOrbit(), 2 + 1.5f * 2);
}

TEST_F(MotionComponentsTest, ANewcomerSitsBesideItsNearestNeighbourAndPushesTheLastOutward) {
    const auto orbit = Orbit();
    const auto balls = Balls(12);
    for (int i = 0; i < 11; ++i) orbit->AddOrbit(*balls[i], 0);
    EXPECT_EQ(orbit->maxOrbit(), 2);
    // Each ring position in turn, by the ball that holds it.
    constexpr float Step = 360.0f / 11;
    // The order of adding is not the order round the ring, so the balls are sorted by place here.
    // A place outside 0..10 makes at() throw.
    std::vector<Ref<Transform>> ring(11);
    for (int i = 0; i < 11; ++i) {
        const int place = Math::RoundToInt(AngleOf(*balls[i]) / Step);
        EXPECT_NEAR(AngleOf(*balls[i]), Step * static_cast<float>(place), 0.01f);
        ring.at(place) = balls[i];
        // The wrapper does the turning; the ball itself sits at the ring's radius along the
        // wrapper's z. A flight time of 0 puts it there without a frame.
        EXPECT_THAT(balls[i]->localPosition(), Near({0, 0, 2}));
        EXPECT_EQ(RingOf(*balls[i]), "Orbit Rotator:0");
        EXPECT_EQ(balls[i]->parent()->name(), fmt::format("OrbitWrapper:Ball{}", i));
    }
    EXPECT_EQ(balls[0]->parent()->parent()->parent()->name(), "Stage");

    // A tenth above the ball at place 3 makes that ball the nearest by far.
    balls[11]->SetPosition(ring[3]->position() + Vector3(0, 0.1f, 0));
    orbit->AddOrbit(*balls[11], 0);
    // Adding an object that is already in orbit must change nothing; counted twice, it would push
    // another ball out.
    orbit->AddOrbit(*balls[11], 0);
    EXPECT_EQ(orbit->maxOrbit(), 3.5f);
    EXPECT_NEAR(AngleOf(*balls[11]), Step * 3, 0.01f);
    // The newcomer takes place 3, so places 3 to 9 move on to 4 to 10, and the ball from place 10
    // has to leave the full ring.
    EXPECT_NEAR(AngleOf(*ring[3]), Step * 4, 0.01f);
    EXPECT_NEAR(AngleOf(*ring[9]), Step * 10, 0.01f);
    EXPECT_EQ(RingOf(*ring[9]), "Orbit Rotator:0");
    EXPECT_EQ(RingOf(*ring[10]), "Orbit Rotator:1");
    // The outer ring holds 20, which makes its step 18 degrees. The angle uses the running index
    // 11 and not the place within the ring, hence 198 and not 0.
    EXPECT_NEAR(AngleOf(*ring[10]), 11 * 18, 0.01f);
    EXPECT_THAT(ring[10]->localPosition(), Near({0, 0, 3.5f}));

    for (const auto& ball : balls) orbit->RemoveOrbit(*ball);
    // Removing an object a second time must do no harm, and an empty orbit reports a radius of 0.
    orbit->RemoveOrbit(*balls[0]);
    EXPECT_EQ(orbit->maxOrbit(), 0);
    RunFrames(1);
    // Removal also destroys the object. The vector still holds its Ref, which turns false once the
    // object is gone.
    EXPECT_FALSE(balls[0]);
}

TEST_F(MotionComponentsTest, ALastRingThatIsNotFullMaySpreadItsObjectsEvenly) {
    // Five objects keep the spacing of a full ring, 360 / 11, unless they are to be spread evenly,
    // which gives 360 / 5 = 72.
    for (const auto& [fields, step] :
         {std::pair("", 360.0f / 11), std::pair(R"("_isOrbitEvenlySpaced": true)", 72.0f)}) {
        const auto orbit = Orbit(fields);
        const auto balls = Balls(5);
        for (const auto& ball : balls) orbit->AddOrbit(*ball, 0);
        std::vector<float> angles;
        for (const auto& ball : balls) angles.push_back(AngleOf(*ball));
        // Newcomers are slotted in beside their neighbours, so the angles are not in the order of
        // adding.
        std::ranges::sort(angles);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], step * static_cast<float>(i), 0.01f) << fields;
    }
}

TEST_F(MotionComponentsTest, RingsSpinEachTheirOwnWayAndObjectsFlyInAndBreathe) {
    const auto orbit = Orbit(R"("_wrapperBreathRatio": 0.5, "_wrapperBreathInterval": 3)");
    const auto balls = Balls(12, 3);
    for (const auto& ball : balls) orbit->AddOrbit(*ball, 0.5f);
    // Fetched now because the controller, through which the stage is reached, is destroyed later
    // in the test.
    Transform& stage = *orbit->transform().parent();
    const auto& inner = *stage.FindChild("Orbit Rotator:0");
    const auto& outer = *stage.FindChild("Orbit Rotator:1");
    RunFor(0.25f);
    // A quarter turn in a quarter of a second, in opposite directions. DeltaAngle turns 270 into
    // -90.
    EXPECT_NEAR(Math::DeltaAngle(0, inner.localEulerAngles().y), 90, 0.5f);
    EXPECT_NEAR(Math::DeltaAngle(0, outer.localEulerAngles().y), -90, 0.5f);

    // At 0.75 seconds the flight of 0.5 is over and only the breathing moves the objects in and
    // out. At that time sin(2.25) * 0.5 is about 0.39, so the inner ring stands near 1.61.
    RunFor(0.5f);
    for (const auto& ball : balls) {
        const float radius = RingOf(*ball) == "Orbit Rotator:0" ? 2.0f : 3.5f;
        const float breath = std::sin(static_cast<float>(Time::time()) * 3) * 0.5f;
        EXPECT_NEAR(glm::distance(ball->position(), orbit->transform().position()), radius - breath, 1e-3f);
    }

    // The rings are siblings of the controller, so they do not vanish as its children; it has to
    // take them and their objects along.
    DestroyImmediate(orbit->gameObject());
    RunFrames(1);
    EXPECT_EQ(stage.childCount(), 0);
    EXPECT_FALSE(balls[0]);
}

TEST_F(MotionComponentsTest, AChaserStepsStraightFromWhereItLastStepped) {
    const auto goal = SceneObject::Create("Goal");
    goal->transform().SetPosition({1, 0, 0});
    const auto carrier = SceneObject::Create("Carrier");
    const auto chaser = SceneObject::Create("Chaser", carrier->transform());
    Chaser::Updater move(chaser->transform(), goal->transform(), {0, 0, 0}, 1);
    EXPECT_FALSE(move.Update(0.25f));
    EXPECT_THAT(chaser->transform().position(), Near({0.25f, 0, 0}));
    // Moving the parent drags the chaser to y = 5, but the updater goes on from the point it last
    // set, so the next step still lands on the straight line.
    carrier->transform().SetPosition({0, 5, 0});
    EXPECT_FALSE(move.Update(0.25f));
    EXPECT_THAT(chaser->transform().position(), Near({0.5f, 0, 0}));
    // This step is exactly as long as the way left. It reaches the goal but does not report
    // arrival yet; that takes a step longer than the remaining distance, as in the next call.
    EXPECT_FALSE(move.Update(0.5f));
    EXPECT_THAT(chaser->transform().position(), Near({1, 0, 0}));
    EXPECT_TRUE(move.Update(0.5f));

    move.ChangeSpeed(10);
    goal->transform().SetPosition({0, 0, 3});
    EXPECT_TRUE(move.Update(1));
    EXPECT_THAT(chaser->transform().position(), Near({0, 0, 3}));
    DestroyImmediate(goal);
    // A goal that no longer exists ends the chase.
    EXPECT_TRUE(move.Update(1));
}

TEST_F(MotionComponentsTest, ARollingObjectTurnsAQuarterForEverySizeItTravels) {
    const auto roller = Spawn<RollMove>(R"({"rotation": [0, 0, 0], "components": {"RollMove": {"_size": 2}}})");
    // The first frame lets the component take note of where it starts; the distance rolled is
    // measured from there.
    RunFrames(1);
    roller->transform().SetPosition({2, 0, 0});
    RunFrames(1);
    // Travelling 2 at a size of 2 is one quarter turn, which tips the up axis over to +x, the way
    // it went.
    EXPECT_NEAR(Math::Angle(roller->transform().rotation(), {}), 90, 0.01f);
    EXPECT_THAT(roller->transform().up(), Near({1, 0, 0}));
    // Frames without movement add no turn.
    RunFrames(3);
    EXPECT_THAT(roller->transform().up(), Near({1, 0, 0}));
    roller->Reset();
    EXPECT_EQ(roller->transform().rotation(), Quaternion());

    // A size of 0 cannot be divided by, so the object moves without rolling.
    const auto still = Spawn<RollMove>(R"({"components": {"RollMove": {"_size": 0}}})");
    RunFrames(1);
    still->transform().SetPosition({3, 1, 0});
    RunFrames(1);
    EXPECT_EQ(still->transform().rotation(), Quaternion());

    struct Case {
        Vector3 way;
        bool is3D;
        Vector3 axis;
    };
    // The axis is a unit vector at right angles to the way. On the ground it is up cross way; when
    // the way is mostly vertical, or the roll is flat, it is way cross forward, which gives (0,
    // -1, 0) for a flat move along x. No movement gives a zero axis.
    for (const auto& [way, is3D, axis] : {Case{{1, 0, 0}, true, {0, 0, -1}}, Case{{0, 0, 2}, true, {1, 0, 0}},
                                          Case{{0.1f, 1, 0}, true, glm::normalize(Vector3(1, -0.1f, 0))},
                                          Case{{1, 0, 0}, false, {0, -1, 0}}, Case{{0, 0, 0}, true, {0, 0, 0}}}) {
        EXPECT_THAT(RollMove::GetRollAxis({1, 1, 1}, Vector3(1) + way, is3D), Near(axis));
    }
}

TEST_F(MotionComponentsTest, ATiltComesOnTopOfTheParentsTurnOrReplacesIt) {
    const auto tilted = Spawn(R"({"rotation": [0, 90, 0], "children": [
        {"name": "Local", "rotation": [0, 0, 45], "components": {"Tilter": {}}},
        {"name": "World", "components": {"Tilter": {"rotateType": "World", "tiltRotate": [0, 0, 20]}}}]})");
    RunFrames(1);
    const Quaternion parent = Math::Euler({0, 90, 0});
    // The tilt stands left of the parent's rotation, so it turns about the world's axes. The 45
    // degrees the object was spawned with are overwritten.
    EXPECT_LT(Math::Angle(tilted->transform().FindChild("Local")->rotation(), Math::Euler({30, 0, 0}) * parent), 0.01f);
    EXPECT_LT(Math::Angle(tilted->transform().FindChild("World")->rotation(), Math::Euler({0, 0, 20})), 0.01f);
}

TEST_F(MotionComponentsTest, FollowersSpinnersAndFacersKeepToTheirRules) {
    const auto scene = Spawn(R"({"children": [
        {"name": "Leader", "position": [1, 2, 3]},
        {"name": "Follower", "components": {"SyncPosition": {"_target": "Leader", "_updateType": ["FixedUpdate"]}}},
        {"name": "Loner", "position": [5, 0, 0], "components": {"SyncPosition": {}}},
        {"name": "Spinner", "components": {"Rotator": {"_rotatePerSecond": [0, 0, 120]}}},
        {"name": "Eye", "position": [0, 0, -10], "rotation": [20, 30, 0], "components": {"Camera": {}}},
        {"name": "Sign", "components": {"FaceCameraWithAngle": {"_angleOffset": [0, 180, 0]}}}]})");
    Transform& root = scene->transform();
    root.FindChild("Follower")->SetPosition({9, 9, 9});
    // A frame of 0.01 is too short for a physics step, so a follower bound to FixedUpdate stays
    // put; the next frame brings one.
    runtime().Step(0.01f);
    EXPECT_THAT(root.FindChild("Follower")->position(), Near({9, 9, 9}));
    runtime().Step(0.02f);
    EXPECT_THAT(root.FindChild("Follower")->position(), Near({1, 2, 3}));
    RunFor(0.5f);
    EXPECT_THAT(root.FindChild("Loner")->position(), Near({5, 0, 0}));
    EXPECT_NEAR(root.FindChild("Spinner")->localEulerAngles().z, 120 * Time::time(), 0.5f);
    // The offset stands on the right, so it is applied in the camera's own frame.
    EXPECT_LT(Math::Angle(root.FindChild("Sign")->rotation(), Math::Euler({20, 30, 0}) * Math::Euler({0, 180, 0})),
              0.01f);
}

TEST_F(MotionComponentsTest, AnArrowReachesItsPointAndItsTextureRepeatsPerUnitAndScrolls) {
    const auto arrow = Spawn<TwoPointArrow>(R"({"components": {"TwoPointArrow": {"_lookTransform": "Body",
        "_renderer": "Body", "_animationSpeed": -2, "_runOnLateUpdate": true}},
        "children": [{"name": "Body", "scale": [0.5, 0.2, 1],
            "components": {"ModelRenderer": {"model": {"parts": [{"box": 1}]}}}}]})");
    // Look takes effect without a frame. The length of 4 goes into the z scale of the body and the
    // x scale of its texture, while the other scales keep their values.
    arrow->Look({1, 0, 0}, {1, 0, 4});
    EXPECT_THAT(arrow->transform().position(), Near({1, 0, 0}));
    EXPECT_THAT(arrow->transform().forward(), Near({0, 0, 1}));
    const Transform& body = *arrow->transform().FindChild("Body");
    EXPECT_THAT(body.localScale(), Near({0.5f, 0.2f, 4}));
    const auto material = body.Find<Renderer>()->material();
    EXPECT_FLOAT_EQ(material->textureScale.x, 4);
    EXPECT_FLOAT_EQ(material->textureScale.y, 1);

    // Only the start moves. The tip stays at (1, 0, 4), so the arrow now spans (-3, 0, 4), which
    // has length 5.
    arrow->transform().SetPosition({4, 0, 0});
    RunFor(0.5f);
    EXPECT_THAT(arrow->transform().forward(), Near(glm::normalize(Vector3(-3, 0, 4))));
    EXPECT_THAT(body.localScale(), Near({0.5f, 0.2f, 5}));
    EXPECT_NEAR(material->textureOffset.x, static_cast<float>(Time::time()) * -2, 1e-4f);

    // Without a body to stretch or a renderer to scroll, the arrow still turns.
    const auto bare = Spawn<TwoPointArrow>(R"({"components": {"TwoPointArrow": {"_runOnUpdate": true}}})");
    bare->Look({0, 1, 0}, {0, 1, -2});
    RunFrames(1);
    EXPECT_THAT(bare->transform().forward(), Near({0, 0, -1}));
}

TEST_F(MotionComponentsTest, ASplineWeighsItsNeighboursByTheirBases) {
    struct Case {
        int degree;
        float t;
        std::vector<std::pair<int, float>> weights;
    };
    // Degree 1 is a tent, 1 - |t - k|. Degree 2 gives 0.75 - 0.3² = 0.66 at the nearest point and
    // 0.5 * (1.5 - distance)² at its neighbours, 0.02 and 0.32; the three add up to 1. Degree 3
    // has no basis here and weighs everything 0.
    for (const auto& [degree, t, weights] : {Case{1, 2.3f, {{2, 0.7f}, {3, 0.3f}}},
                                             Case{2, 2.3f, {{1, 0.02f}, {2, 0.66f}, {3, 0.32f}}}, Case{3, 2.3f, {}}}) {
        for (int k = 0; k < 6; ++k) {
            float expected = 0;
            for (const auto& [index, weight] : weights) expected += index == k ? weight : 0;
            EXPECT_NEAR(CurveUtil::CalculateBasisWeight(static_cast<float>(k), t, degree), expected, 1e-5f);
        }
    }

    const std::vector<Vector2> points{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 blend = CurveUtil::EvaluateSpline(points, 2.3f, 2, false);
    EXPECT_NEAR(blend.x, 0.02f + 0.66f, 1e-5f);
    EXPECT_NEAR(blend.y, 0.66f + 0.32f, 1e-5f);
    const auto open = CurveUtil::GenerateBSpline(points, 4, 2, false);
    // Points times divisions plus the end point: 4 * 4 + 1. The open curve starts and ends on its
    // outer points.
    ASSERT_EQ(open.size(), 17u);
    EXPECT_EQ(open.front(), Vector2(0, 0));
    EXPECT_EQ(open.back(), Vector2(0, 1));
    const auto closed = CurveUtil::GenerateBSpline(points, 2, 1, true);
    ASSERT_EQ(closed.size(), 9u);
    EXPECT_EQ(closed[1], Vector2(0.5f, 0));
    // The last stretch of a closed curve runs from the last point back to the first, so sample 7
    // lies halfway between (0, 1) and (0, 0).
    EXPECT_EQ(closed[7], Vector2(0, 0.5f));
    EXPECT_EQ(closed[8], Vector2(0, 0));

    EXPECT_THROW(CurveUtil::GenerateBSpline(std::vector<Vector2>(), 4, 2, false), std::invalid_argument);
    EXPECT_THROW(CurveUtil::GenerateBSpline(points, 0, 2, false), std::invalid_argument);
    EXPECT_THROW(CurveUtil::EvaluateSpline(std::vector<Vector3>(), 1, 2, true), std::invalid_argument);
}

} // namespace
} // namespace Quillmoor
