/*
 * Steps bodies through the physics engine and compares them with results worked out by hand, or
 * with bounds that hold for any sound outcome. Walker stands in for a player moved by position,
 * and Floating() gives a body on which only the test's own forces act. Expected values rest on a
 * fixed step of 0.02 s, so 50 steps are one second. The later tests deal with sleep, repeatable
 * runs, bad values, hulls and joints, and end with a whole ragdoll.
 */
#include "engine/graphics/model_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/character_joint.h"
#include "physics_fixture.h"

namespace Engine {
namespace {

using Testing::Near;

/// Moves its body as the game moves the player.
class Walker final : public Behaviour {
public:
    Vector3 position() const { return Find<Body>()->position(); }

    Vector3 velocity;

private:
    // Clears the velocity in every step, so that gravity and pushes from walls don't build up, and
    // then asks for a move of one step's length.
    void OnFixedUpdate() override {
        const auto body = Find<Body>();
        body->SetVelocity({});
        body->MovePosition(body->position() + velocity * Time::deltaTime());
    }
};

class BodyTest : public PhysicsFixture {
protected:
    // The same 0.3 is written in Player()'s scene text. Expected distances from walls are computed
    // from it, so the two must change together.
    static constexpr float Radius = 0.3f;

    // Rotation is frozen on all axes. With the height left free, only the floor and the contacts
    // keep the player at y = 0.
    Ref<Walker> Player(const Vector3& position, bool isHeightFrozen = true) {
        const auto body = Spawn<Body>(R"({"components": {
            "CapsuleCollider": {"radius": 0.3, "height": 1.7, "center": [0, 0.85, 0]},
            "Body": {"isSmoothed": true, "freezeRotation": {"x": true, "y": true, "z": true}}}})");
        body->freezePosition.y = isHeightFrozen;
        body->SetPosition(position);
        return body->gameObject().Add<Walker>();
    }
    // Without gravity and angular drag, any motion comes from what the test applies. The mass of 2
    // keeps forces and accelerations from giving the same numbers.
    static Ref<Body> Floating() {
        const auto body = WithBody(Box("Crate", {}));
        body->useGravity = false;
        body->angularDrag = 0;
        body->mass = 2;
        return body;
    }
};

TEST_F(BodyTest, AWalkerSlidesAlongAThinWallAtAnySpeed) {
    // At 150 m/s a step covers 3 m along each axis, while the wall is 0.04 thick, so a check at
    // the end of the step alone would miss it.
    for (const float speed : {2.0f, 12.0f, 150.0f}) {
        for (const bool isHeightFrozen : {true, false}) {
            SCOPED_TRACE(testing::Message() << speed << " " << isHeightFrozen);
            Launch();
            Floor(400);
            // The wall consists of pieces 3 long, and sliding along it must not catch on their
            // seams. They reach past z = 150, the farthest walk.
            for (int piece = -1; piece < 60; ++piece) Box("Wall", {1, 1, piece * 3}, {0.04f, 2, 3});
            const auto player = Player({}, isHeightFrozen);
            player->velocity = {speed, 0, speed};
            RunSteps(50);
            // The wall's near face is at 1 - 0.02 = 0.98, and the capsule stops one radius before
            // it, at 0.68.
            EXPECT_NEAR(player->position().x, 0.98f - Radius, 0.01f);
            EXPECT_NEAR(player->position().y, 0, 0.01f);
            EXPECT_NEAR(player->position().z, speed, speed * 0.03f);
        }
    }
}

TEST_F(BodyTest, AWalkerNeverLeavesARoomWithSharpCornersAndASlit) {
    Floor();
    // A triangle whose sides lie 2 from the middle; the last has a gap just too narrow to pass.
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        const Quaternion turn = Math::Euler({0, angle, 0});
        // The halves of the third wall end 0.25 from its middle, leaving 0.5 for a capsule 0.6
        // wide.
        const float gap = angle == 240 ? 0.5f : 0;
        for (const float side : {-1.0f, 1.0f}) {
            // Each wall is 8 long and the triangle's sides about 6.9, so they overlap at the
            // corners and leave no gap there.
            Box("Wall", turn * Vector3(side * (2 + gap / 2), 0.5f, 2), {4, 1, 0.05f})->transform().SetRotation(turn);
        }
    }
    const auto player = Player({});
    float travelled = 0;
    for (int leg = 0; leg < 400; ++leg) {
        const Vector3 start = player->position();
        player->velocity =
            Math::Euler({0, Random::Range(0.0f, 360.0f), 0}) * Axis::Forward * Random::Range(1.0f, 60.0f);
        RunSteps(10);
        travelled += glm::distance(start, player->position());
        for (const float angle : {0.0f, 120.0f, 240.0f}) {
            // The distance along a wall's direction stays below 2 as long as the player is on the
            // inner side. Checking all three after each leg catches an escape on the leg where it
            // happens.
            ASSERT_LT(glm::dot(player->position(), Math::Euler({0, angle, 0}) * Axis::Forward), 2) << leg;
        }
    }
    // Guards against passing by standing still: the legs must average more than a metre.
    EXPECT_GT(travelled, 400);
}

TEST_F(BodyTest, AWalkerIsPushedClearOfABuildingAndNeverThroughTheWallBehindIt) {
    // With 1 the building appears at full size over the player; with 25 it grows and pushes step
    // by step.
    for (const int growthSteps : {1, 25}) {
        for (const bool isHeightFrozen : {true, false}) {
            for (const Vector3& start : {Vector3(), Vector3(0.1f, 0, 0.65f), Vector3(-1.2f, 0, -0.2f)}) {
                SCOPED_TRACE(testing::Message()
                             << growthSteps << " " << isHeightFrozen << testing::PrintToString(start));
                Launch();
                Floor();
                // The wall begins at z = 1.05 and the building ends at z = 1. From z = 0.65 the
                // nearest way out would squeeze the player into or over the wall.
                Box("Low wall", {0, 0.25f, 1.1f}, {20, 0.5f, 0.1f});
                const auto player = Player(start, isHeightFrozen);
                RunFor(1);
                const auto building = Box("Building", {}, {4, 1, 2});
                // Raising the box by half its height puts its pivot on the floor, so scaling makes
                // it grow upwards from there.
                building->SetCenter({0, 0.5f, 0});
                for (int step = 1; step <= growthSteps; ++step) {
                    building->transform().SetLocalScale(Vector3(static_cast<float>(step) / growthSteps));
                    RunSteps();
                }
                RunSteps(5);
                const Vector3 end = player->position();
                EXPECT_NEAR(end.y, 0, 0.02f);
                EXPECT_LT(end.z, 1);
                // Measured from the nearest point of the building, so a corner counts like a side.
                EXPECT_GT(glm::distance(building->bounds().ClosestPoint(end), end), Radius - 0.03f);

                // Walks away for one second, 3 m. A player left stuck, or still being pushed,
                // would end up elsewhere.
                player->velocity = {0, 0, -3};
                RunSteps(50);
                EXPECT_NEAR(player->position().z, end.z - 3, 0.15f);
            }
        }
    }
}

TEST_F(BodyTest, ASmoothedBodyGlidesEvenlyBetweenSteps) {
    const auto player = Player({});
    player->velocity = {6, 0, 0};
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = player->transform().position().x;
        RunFrames(1);
        // The transform moves the same distance in every frame, while the body's own position,
        // checked next, advances in whole fixed steps.
        EXPECT_NEAR(player->transform().position().x - before, 6 * FrameSeconds, 1e-3f);
        EXPECT_NEAR(player->position().x, 6 * Time::fixedTime(), 1e-3f);
    }
    // Setting the transform moves the body too, without gliding from the old place. One step at 6
    // m/s then adds 0.12.
    player->transform().SetPosition({-9, 0, 0});
    RunSteps();
    EXPECT_NEAR(player->position().x, -9 + 0.12f, 1e-3f);
}

TEST_F(BodyTest, ForcesAndTorquesActByTheirMode) {
    // A unit cube of mass 2 has a moment of inertia of 1/3.
    struct Case {
        ForceMode mode;
        float speed;
        float spin;
    };
    // With a step of 0.02 s a force of 1 gives 0.02 / 2 = 0.01 and a torque of 1 gives 0.02 * 3 =
    // 0.06. Acceleration leaves out mass and inertia, Impulse leaves out the time, and
    // VelocityChange leaves out both.
    for (const auto [mode, speed, spin] :
         {Case{ForceMode::Force, 0.01f, 0.06f}, Case{ForceMode::Acceleration, 0.02f, 0.02f},
          Case{ForceMode::Impulse, 0.5f, 3}, Case{ForceMode::VelocityChange, 1, 1}}) {
        Launch();
        const auto body = Floating();
        body->AddForce(Axis::Right, mode);
        body->AddTorque(Axis::Up, mode);
        // Two steps after a single call: the force acts in the first only, so the speed doesn't
        // double, and the body turns for 0.04 s.
        RunSteps(2);
        EXPECT_THAT(body->velocity(), Near({speed, 0, 0}));
        EXPECT_THAT(body->angularVelocity(), Near({0, spin, 0}));
        EXPECT_NEAR(body->transform().eulerAngles().y, spin * 0.04f * Math::RadToDeg, 0.01f);
    }
}

TEST_F(BodyTest, AnOffCentrePushSpinsABodyWithinItsLimitsAndConstraints) {
    const auto body = Floating();
    body->freezePosition.y = true;
    body->freezeRotation.z = true;
    body->maxAngularVelocity = 2;
    // The impulse divided by the mass gives (0, 1, 1), of which the frozen y is dropped. The
    // torque (1, 0, 0) × (0, 2, 2) = (0, -2, 2) gives a spin of (0, -6, 6). Freezing z leaves -6
    // about y, and the limit cuts that to -2.
    body->AddForceAtPosition({0, 2, 2}, {1, 0, 0}, ForceMode::Impulse);
    RunSteps();
    EXPECT_THAT(body->velocity(), Near({0, 0, 1}));
    EXPECT_THAT(body->angularVelocity(), Near({0, -2, 0}));
}

TEST_F(BodyTest, AKinematicBodyIgnoresForcesAndWallsUntilItIsReleased) {
    Box("Wall", {2, 0, 0});
    const auto body = WithBody(Box("Crate", {}), true);
    body->AddForce({0, 9, 0}, ForceMode::Impulse);
    // The target lies beyond the wall at x = 2, and the body must arrive all the same.
    body->MovePosition({4, 0, 0});
    body->MoveRotation(Math::Euler({0, 90, 0}));
    RunSteps(5);
    EXPECT_THAT(body->transform().position(), Near({4, 0, 0}));
    EXPECT_THAT(body->transform().forward(), Near(Axis::Right));

    body->SetKinematic(false);
    RunSteps(50);
    // One second of plain falling. The impulse given while the body was kinematic must not have
    // been saved up for this moment.
    EXPECT_THAT(body->velocity(), Near({0, -9.81f, 0}));
    body->gameObject().SetActive(false);
    body->gameObject().SetActive(true);
    EXPECT_EQ(body->velocity(), Vector3());
}

TEST_F(BodyTest, SleepersWakeWhenHitMovedOrLeftUnsupported) {
    Floor();
    const auto table = Box("Table", {0, 0.5f, 0});
    const auto lower = WithBody(Box("Lower", {0, 1.5f, 0})), upper = WithBody(Box("Upper", {0, 2.5f, 0}));
    const auto settle = [&] {
        // Bodies still asleep from the last round would meet the condition at once, so they get
        // two steps to wake first.
        RunSteps(2);
        EXPECT_TRUE(RunUntil([&] { return lower->isSleeping() && upper->isSleeping(); }));
    };
    settle();
    // Nothing touches the sleepers here; they have to notice that their support is gone and drop
    // by the table's height.
    table->gameObject().SetActive(false);
    settle();
    EXPECT_THAT(upper->position(), Near({0, 1.5f, 0}, 0.1f));

    upper->transform().SetPosition({-2, 2, 0});
    settle();
    EXPECT_THAT(upper->position(), Near({-2, 0.5f, 0}, 0.1f));

    // Only the upper box is given a speed. The lower one moves because the other hits it and wakes
    // it.
    upper->SetVelocity({8, 0, 0});
    settle();
    EXPECT_GT(lower->position().x, 0.5f);
}

TEST_F(BodyTest, ScatteredBillsSettleOnAThinFloorTheSameWayEveryRun) {
    const auto scatter = [&] {
        Launch({}, 7);
        Box("Floor", {0, -0.01f, 0}, {60, 0.02f, 60});
        std::vector<Ref<Body>> bills;
        for (int i = 0; i < 400; ++i) {
            const Vector3 offset(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
            // Every tenth bill starts near 30 m and lands at about 24 m/s, or half a metre per
            // step, onto a floor only 0.02 thick.
            bills.push_back(WithBody(Box("Bill", offset + Vector3(0, i % 10 ? 2 : 30, 0), {0.5f, 0.08f, 0.25f})));
            bills.back()->AddForce(Math::Normalized(offset) * 150.0f);
            // Lets a frame pass after every second bill, so that new ones appear among others
            // already in motion.
            RunFrames(i % 2);
        }
        EXPECT_TRUE(
            RunUntil([&] { return std::ranges::all_of(bills, [](auto& bill) { return bill->isSleeping(); }); }, 20));
        std::vector<Vector3> places;
        for (const auto& bill : bills) places.push_back(bill->position());
        return places;
    };
    const auto places = scatter();
    // A bill lying flat has its centre at 0.04. A lower one has sunk into the floor or fallen
    // through.
    for (const Vector3& place : places) EXPECT_THAT(place.y, testing::AllOf(testing::Gt(0.02f), testing::Lt(2)));
    // Places must match exactly, since both runs launch alike and draw the same random numbers.
    EXPECT_EQ(places, scatter());
}

TEST_F(BodyTest, ABodyThatTurnsOnlyUprightSlidesToAStopAsItsFrictionSays) {
    // Sliding at 1.25 m/s on a friction of 0.6, so slowing by 0.6 g = 5.9 m/s², it stops after 0.21 s and 0.13 m.
    // Spinning as well, it stops no later.
    for (const float spin : {0.0f, 5.0f}) {
        SCOPED_TRACE(spin);
        Launch({}, 7);
        Box("Floor", {0, -0.01f, 0}, {60, 0.02f, 60});
        const auto bill = WithBody(Box("Bill", {0, 0.05f, 0}, {0.46f, 0.1f, 0.26f}));
        bill->angularDrag = 0;
        // The bill can turn about the upright axis only, so it can't tip over its leading edge.
        bill->freezeRotation.x = bill->freezeRotation.z = true;
        RunSteps(5);
        bill->SetVelocity({1.25f, 0, 0});
        bill->AddTorque({0, spin, 0}, ForceMode::VelocityChange);
        // 15 steps are 0.3 s, somewhat more than the 0.21 s it should need.
        RunSteps(15);
        EXPECT_LT(glm::length(bill->velocity()), 0.05f);
        EXPECT_LT(glm::length(bill->angularVelocity()), 0.1f);
        EXPECT_GT(glm::dot(bill->rotation() * Axis::Up, Axis::Up), 0.99999f);
        // Spin changes the direction of friction under the bill, so the distance above holds for
        // the straight slide alone.
        if (spin == 0) {
            EXPECT_NEAR(bill->position().x, 0.13f, 0.03f);
            EXPECT_LT(Math::Angle(bill->rotation(), Quaternion()), 0.5f) << "a straight slide turned it";
        }
    }
}

TEST_F(BodyTest, BadValuesChangeNothing) {
    Floor();
    for (const Vector3& size : {Vector3(0), Vector3(NaN), Vector3(Math::Infinity), Vector3(1, 0, 1)}) {
        // The mass takes the size's first value, so it is zero, not a number and infinite in turn,
        // and 1 for the flat box.
        WithBody(Box("Odd", {5, 1, 0}, size))->mass = size.x;
    }
    WithBody(Box("Lost", Vector3(NaN)));
    WithBody(Make<ConvexCollider>());
    const auto body = Floating();
    body->SetPosition({0, 5, 0});
    body->AddForce(Vector3(NaN));
    body->SetVelocity(Vector3(Math::Infinity));
    body->MovePosition(Vector3(NaN));
    // A quaternion of zeros has no length to normalise and stands for no rotation.
    body->MoveRotation({0, 0, 0, 0});
    RunSteps(60);
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 4u);
    // The good body stays where it was, although it shares the world with the odd ones for 60
    // steps.
    EXPECT_THAT(body->position(), Near({0, 5, 0}));
}

TEST_F(BodyTest, AHullRoundAModelsCornersRestsOnItsFlatSide) {
    Floor();
    const auto renderer = Spawn<ModelRenderer>(R"({"position": [0, 2, 0], "rotation": [10, 0, 20],
        "components": {"ModelRenderer": {"model": {"parts": [{"box": [2, 0.4, 1]}]}}}})");
    const std::vector<Vector3> corners = renderer->piece()->points();
    // The points go in through the callback given to Add(), before the body is attached to the
    // collider.
    WithBody(renderer->gameObject().Add<ConvexCollider>([&](ConvexCollider& hull) { hull.SetPoints(corners); }));
    RunSteps(200);
    // The box is 0.4 high, so lying flat its centre is at 0.2. It starts tilted, and must tip over
    // onto its broad side.
    EXPECT_NEAR(renderer->transform().position().y, 0.2f, 0.02f);
    EXPECT_NEAR(Math::Angle(renderer->transform().up(), Axis::Up), 0, 1);
}

TEST_F(BodyTest, AJointBendsOnlyWithinItsLimits) {
    for (const auto& [torque, angle] : {std::pair(1.0f, 70.0f), std::pair(-1.0f, -20.0f)}) {
        Launch();
        const auto limb = Floating();
        const auto joint = limb->gameObject().Add<CharacterJoint>();
        // The trunk is kinematic, so it stays put and the limb does all the bending.
        joint->connectedBody = WithBody(Box("Trunk", {0, 0.8f, 0}), true);
        joint->anchor = {0, 0.5f, 0};
        for (int step = 0; step < 150; ++step) {
            // A torque lasts one step, so it is applied anew in each. After 150 steps the limb
            // rests against its limit.
            limb->AddTorque({torque * 3, 0, 0});
            RunSteps();
        }
        // Euler angles read from 0 to 360, so a bend of -20 shows as 340, and DeltaAngle() brings
        // it back to -20.
        EXPECT_NEAR(Math::DeltaAngle(0, limb->transform().eulerAngles().x), angle, 2);
        // The pivot has to stay in place while the limb presses against the limit.
        EXPECT_THAT(limb->transform().TransformPoint(joint->anchor), Near({0, 0.5f, 0}, 0.01f));
    }
}

TEST_F(BodyTest, ARagdollHoldsTogetherWhenDroppedAndComesToRest) {
    Floor();
    const auto hips = WithBody(Box("Hips", {0, 4, 0}, {0.35f, 0.2f, 0.2f}));
    hips->mass = 4;
    std::vector<Ref<CharacterJoint>> joints;
    // Adds a bone at offset from its parent, with a capsule stretching from the joint along reach.
    // It returns the new body, so that calls can be nested into a chain: the inner call makes the
    // upper part, the outer one the lower.
    const auto limb = [&](Ref<Body> parent, const Vector3& offset, const Vector3& reach, float mass) {
        const auto bone = SceneObject::Create("Bone", parent->transform());
        bone->transform().SetLocalPosition(offset);
        const auto capsule = bone->Add<CapsuleCollider>();
        capsule->SetCenter(reach / 2.0f);
        capsule->SetRadius(0.07f);
        capsule->SetHeight(glm::length(reach));
        // Arms reach along x, the other parts along y.
        capsule->SetDirection(reach.x != 0 ? 0 : 1);
        joints.push_back(bone->Add<CharacterJoint>());
        joints.back()->connectedBody = parent;
        const auto body = WithBody(capsule);
        body->mass = mass;
        return body;
    };
    const auto spine = limb(hips, {0, 0.1f, 0}, {0, 0.5f, 0}, 4);
    limb(spine, {0, 0.5f, 0}, {0, 0.25f, 0}, 1);
    for (const float side : {-1.0f, 1.0f}) {
        limb(limb(hips, {side * 0.1f, -0.1f, 0}, {0, -0.4f, 0}, 2), {0, -0.4f, 0}, {0, -0.4f, 0}, 1.5f);
        const Vector3 arm(side * 0.3f, 0, 0);
        limb(limb(spine, {side * 0.15f, 0.4f, 0}, arm, 1), arm, arm, 1);
    }
    std::vector<Vector3> sockets;
    // Bones are children of the body they hang on, so their local positions stay constant as long
    // as the joints hold. Any change is the gap in the joint.
    for (const auto& joint : joints) sockets.push_back(joint->transform().localPosition());
    // The twist makes it land unevenly instead of straight on its legs.
    hips->AddTorque({2, 1, 2}, ForceMode::Impulse);

    float widestGap = 0;
    RunSteps();
    EXPECT_TRUE(RunUntil(
        [&] {
            for (size_t i = 0; i < joints.size(); ++i) {
                // Keeps the widest gap of the whole fall, since a joint pulled apart on impact may
                // have closed again by the time the hips sleep.
                widestGap = std::max(widestGap, glm::distance(joints[i]->transform().localPosition(), sockets[i]));
            }
            return hips->isSleeping();
        },
        20));
    EXPECT_LT(widestGap, 0.1f);
    EXPECT_THAT(hips->position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));

    // Takes away the middle of the chain along with the head and arms below it, then steps on with
    // joints whose bodies are gone.
    DestroyImmediate(spine);
    RunSteps(5);
}

} // namespace
} // namespace Engine
