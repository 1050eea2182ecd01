/*
 * Lets the physics behaviours act on small scenes and checks velocities, positions and contacts
 * after a known number of steps. Tests that need exact numbers advance by single physics steps,
 * while the others run for a time and accept a range. The ragdoll tests share one humanoid, whose
 * animator maps bones to named children. Where a behaviour keeps state, such as pushes, passed
 * colliders or start poses, the tests also use it a second time or reset it.
 */
#include "behaviours/physics/active_ragdoll.h"
#include "behaviours/physics/broken_mesh.h"
#include "behaviours/physics/collider_event_dispatcher.h"
#include "behaviours/physics/dice.h"
#include "behaviours/physics/move_by_physics_2d.h"
#include "behaviours/physics/pass_once_wall.h"
#include "behaviours/physics/ragdoll_builder.h"
#include "behaviours/physics/velocity_mover.h"
#include "behaviours/register.h"
#include "engine/content/type_info.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics2d/collider_2d.h"
#include "support/engine_test.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Near;

/// A person 1.7 tall whose hips stand 1 above its feet; left is -x, as everywhere.
constexpr auto Person = R"({"name": "Person", "components": {"Animator": {%s "bones": {
        "Hips": "Hips", "Spine": "Spine", "Head": "Head",
        "LeftUpperLeg": "LegL", "LeftLowerLeg": "KneeL", "LeftFoot": "FootL",
        "RightUpperLeg": "LegR", "RightLowerLeg": "KneeR", "RightFoot": "FootR",
        "LeftUpperArm": "ArmL", "LeftLowerArm": "ElbowL", "RightUpperArm": "ArmR", "RightLowerArm": "ElbowR"}}},
    "children": [{"name": "Hips", "position": [0, 1, 0], "children": [
        {"name": "LegL", "position": [-0.1, -0.1, 0], "children": [
            {"name": "KneeL", "position": [0, -0.45, 0], "children": [{"name": "FootL", "position": [0, -0.45, 0]}]}]},
        {"name": "LegR", "position": [0.1, -0.1, 0], "children": [
            {"name": "KneeR", "position": [0, -0.45, 0], "children": [{"name": "FootR", "position": [0, -0.45, 0]}]}]},
        {"name": "Spine", "position": [0, 0.1, 0], "children": [
            {"name": "ArmL", "position": [-0.18, 0.4, 0], "children": [{"name": "ElbowL", "position": [-0.28, 0, 0]}]},
            {"name": "ArmR", "position": [0.18, 0.4, 0], "children": [{"name": "ElbowR", "position": [0.28, 0, 0]}]},
            {"name": "Head", "position": [0, 0.5, 0]}]}]}]})";

class PhysicsHelpersTest : public Testing::EngineTest {
protected:
    void Configure(Runtime& runtime) override { RegisterBehaviours(runtime.registry()); }

    /// Frames of exactly one physics step each.
    void RunSteps(int count = 1) {
        // A frame as long as the physics step keeps the two in line, so that a velocity set before
        // the call is seen by exactly one step.
        for (int i = 0; i < count; ++i) runtime().Step(Time::fixedDeltaTime);
    }

    /// Its top is at height 0.
    Ref<SceneObject> Floor() {
        return Spawn(R"({"name": "Floor", "position": [0, -0.5, 0],
            "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    }

    // The controller text goes in front of the bones entry, so it must end with a comma. Left
    // empty, it merely removes the marker, which would not be valid JSON.
    Ref<SceneObject> SpawnPerson(std::string_view controller = {}) {
        std::string text = Person;
        text.replace(text.find("%s"), 2, controller);
        return Spawn(text);
    }
};

TEST_F(PhysicsHelpersTest, ADieReadsTheFaceThatPointsUp) {
    const auto dice = Spawn<Dice>(R"({"components": {"Dice": {}}})");
    struct Case {
        Vector3 faceUp;
        int number;
    };
    // Opposite faces add up to 7, as on a common die, so three directions settle all six. Each
    // case turns the named face upward and reads it.
    for (const auto& [faceUp, number] : {Case{Axis::Up, 1}, Case{Axis::Right, 3}, Case{-Axis::Right, 4},
                                         Case{-Axis::Forward, 5}, Case{Axis::Forward, 2}, Case{-Axis::Up, 6}}) {
        SCOPED_TRACE(number);
        dice->transform().SetRotation(Math::FromToRotation(faceUp, Axis::Up));
        EXPECT_EQ(dice->GetTopNumber(), number);
    }
    for (int number = 1; number <= 6; ++number) {
        // Turning to a number and reading the top must be inverses of each other.
        dice->RotateByNumber(number);
        EXPECT_EQ(dice->GetTopNumber(), number);
    }

    // Only the top and right faces are set; the rest follow from the sum of 7. Upside down, a die
    // with 6 on top shows 1, and its left side shows 7 - 5 = 2.
    const auto odd = Spawn<Dice>(R"({"rotation": [0, 0, 180], "components": {"Dice": {"_top": 6, "_right": 5}}})");
    EXPECT_EQ(odd->GetTopNumber(), 1);
    odd->transform().SetRotation(Math::FromToRotation(-Axis::Right, Axis::Up));
    EXPECT_EQ(odd->GetTopNumber(), 2);

    // A number that is not on a die leaves the rotation at identity and logs one error.
    EXPECT_EQ(Dice::CalculateRotationForNumber(7), Quaternion());
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Invalid number provided"));
}

TEST_F(PhysicsHelpersTest, AThrownDieStartsWhereItIsThrownFromAndLandsWithItsNumberOnTop) {
    const auto dice = Spawn<Dice>(R"({"active": false, "position": [5, 5, 5], "components": {"Dice": {}}})");
    // The die starts switched off. Throw has to switch it on and move it to the start at once,
    // before any frame has run.
    const Tween::Sequence throwing = dice->Throw({0, 2, 0}, {3, 0, 1}, 0.5f, 6);
    EXPECT_TRUE(dice->gameObject().isActiveSelf());
    EXPECT_THAT(dice->transform().position(), Near({0, 2, 0}));
    RunFor(0.25f);
    EXPECT_TRUE(throwing.isPlaying());
    RunFor(0.3f);
    // At 0.55 seconds the throw of 0.5 has ended, and its sequence with it.
    EXPECT_FALSE(throwing.isActive());
    EXPECT_THAT(dice->transform().position(), Near({3, 0, 1}));
    EXPECT_EQ(dice->GetTopNumber(), 6);

    // Without a number any face may land on top, so the loop below only asks that the die lies
    // flat: a unit vector whose largest component is 1 points along a world axis.
    dice->Throw({0, 2, 0}, {-3, 0, 0}, 0.2f);
    RunFor(0.3f);
    for (const Vector3& axis : {dice->transform().up(), dice->transform().right()}) {
        const Vector3 size = glm::abs(axis);
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), 1, 1e-4f);
    }
    dice->Hide();
    EXPECT_FALSE(dice->gameObject().isActiveSelf());
}

TEST_F(PhysicsHelpersTest, BrakingLosesTheAccelerationEachStepAndSwingsRoundZero) {
    const auto mover = Spawn<VelocityMover>(R"({"components": {"Body": {"useGravity": false},
        "VelocityMover": {"_maxSpeed": 3, "_accelerationPerSeconds": 10}}})");
    const auto body = mover->Find<Body>();
    // Sets a speed, runs one step and returns what is left of it.
    const auto speedAfterStep = [&](float start) {
        body->SetVelocity({start, 0, 0});
        RunSteps();
        return body->velocity().x;
    };
    mover->Breke();
    // An acceleration of 10 a second takes 0.2 in a step of 0.02.
    EXPECT_NEAR(speedAfterStep(1), 0.8f, 1e-4f);
    // The whole 0.2 is taken even if less is left, so 0.1 becomes -0.1 and then 0.1 again. Braking
    // alone never brings such a body to rest; Stop does.
    EXPECT_NEAR(speedAfterStep(0.1f), -0.1f, 1e-4f);
    RunSteps();
    EXPECT_NEAR(body->velocity().x, 0.1f, 1e-4f);

    mover->SetDirection({0, 0, 2});
    // Clears the rest of the braking on x, so that only the new direction shows.
    body->SetVelocity({});
    RunSteps(10);
    // Ten steps of 0.2 make 2. The direction has length 2, which must not count, or the body would
    // be at its maximum of 3 already.
    EXPECT_THAT(body->velocity(), Near({0, 0, 2}));
    RunSteps(50);
    EXPECT_THAT(body->velocity(), Near({0, 0, 3}));

    mover->Stop();
    RunSteps();
    EXPECT_EQ(body->velocity(), Vector3());
}

TEST_F(PhysicsHelpersTest, APushFadesOutOverItsDurationAndMayPassTheMaximumSpeed) {
    const auto mover = Spawn<VelocityMover>(R"({"components": {"Body": {"useGravity": false},
        "VelocityMover": {"_maxSpeed": 20}}})");
    const auto body = mover->Find<Body>();
    // A zero direction keeps the mover's own acceleration out of the measurement, and a maximum of
    // 20 is well above what the push can reach.
    mover->SetDirection({});
    mover->AddForce({10, 0, 0}, 1);
    std::vector<float> gains;
    for (int step = 0; step < 60; ++step) {
        const float before = body->velocity().x;
        RunSteps();
        gains.push_back(body->velocity().x - before);
    }
    // 10 a second for a step of 0.02, falling to nothing after one second.
    EXPECT_NEAR(gains[0], 0.2f, 0.005f);
    // Halfway through its second the push has half its strength; step 55 lies behind its end at
    // step 50.
    EXPECT_NEAR(gains[24], 0.1f, 0.005f);
    EXPECT_NEAR(gains[55], 0, 1e-5f);
    // The gains form a triangle, 10 high and one second long, so they add up to about 10 * 1 / 2 =
    // 5.
    EXPECT_NEAR(body->velocity().x, 5, 0.15f);

    // The cap comes before the push.
    mover->SetMaxSpeed(1);
    mover->AddForce({10, 0, 0}, 1);
    RunSteps(25);
    // Each step first cuts the speed to 1 and then adds that step's push, which is 0.1 after half
    // a second.
    EXPECT_NEAR(body->velocity().x, 1.1f, 0.01f);

    mover->AddForce({10, 0, 0}, 1);
    // Stop also has to drop the push that was just added, or the next steps would set the body
    // moving again.
    mover->Stop();
    RunSteps(3);
    EXPECT_EQ(body->velocity(), Vector3());
}

TEST_F(PhysicsHelpersTest, AWallLetsABallPassOnceAndIsSolidToItAfterwards) {
    // The first box is the solid wall, 0.2 thick. The wider trigger around it lets the wall notice
    // a ball before and after it crosses.
    const auto wall = Spawn<PassOnceWall>(R"({"components": {"BoxCollider": {"size": [0.2, 2, 4]},
        "BoxCollider#2": {"size": [1, 2, 4], "isTrigger": true}, "PassOnceWall": {}}})");
    const auto ball = Spawn<Body>(R"({"name": "Ball", "position": [-2, 0, 0],
        "components": {"SphereCollider": {"radius": 0.25}, "Body": {"useGravity": false}}})");
    // Returns the x at which the ball ends up. At speed 3 the 150 steps cover 9 units, twice the
    // way across, so a ball that falls short was held back.
    const auto roll = [&](float speed) {
        // Until it is well past the wall, or has been stopped for a while.
        for (int step = 0; step < 150 && ball->position().x * Math::Sign(speed) < 2.5f; ++step) {
            // Set anew in each step, because a contact takes the speed away.
            ball->SetVelocity({speed, 0, 0});
            RunSteps();
        }
        return ball->position().x;
    };
    // No permission yet, so the ball stops at the near face, which lies at -0.1.
    EXPECT_LT(roll(3), -0.1f);

    // One permission lets the ball through to the right; on its way back the wall is solid to it.
    wall->IgnoreCollision(*ball->Find<Collider>());
    EXPECT_GT(roll(3), 2);
    EXPECT_GT(roll(-3), 0.1f);

    // For a ball that has passed before, a new permission is not used up by one crossing: it goes
    // left and then right again.
    wall->IgnoreCollision(*ball->Find<Collider>());
    EXPECT_LT(roll(-3), -2);
    EXPECT_GT(roll(3), 2);

    // Once the wall has forgotten who passed, a permission is good for a single crossing, as at
    // first.
    wall->ResetPassedColliders();
    wall->IgnoreCollision(*ball->Find<Collider>());
    EXPECT_LT(roll(-3), -2);
    EXPECT_LT(roll(3), -0.1f);
}

TEST_F(PhysicsHelpersTest, AWallPassesIn2DAndAWallWithoutASolidLetsAllThrough) {
    const auto wall = Spawn<PassOnceWall>(R"({"components": {"BoxCollider2D": {"size": [0.2, 4]},
        "BoxCollider2D#2": {"size": [1, 4], "isTrigger": true}, "PassOnceWall": {}}})");
    const auto ball = Spawn<Body2D>(R"({"name": "Ball", "position": [-2, 0, 0],
        "components": {"CircleCollider2D": {"radius": 0.25}, "Body2D": {"gravityScale": 0}}})");
    const auto roll = [&](float speed) {
        for (int step = 0; step < 150 && ball->position().x * Math::Sign(speed) < 2.5f; ++step) {
            ball->SetVelocity({speed, 0});
            RunSteps();
        }
        return ball->position().x;
    };
    EXPECT_LT(roll(3), -0.1f);
    wall->IgnoreCollision(*ball->Find<Collider2D>());
    EXPECT_GT(roll(3), 2);
    EXPECT_GT(roll(-3), 0.1f);

    // This wall has only a trigger, so there is no solid collider to ignore. Neither a 2D nor a 3D
    // collider may make it fail; getting through the step is the whole check.
    const auto open = Spawn<PassOnceWall>(R"({"position": [0, 0, 10], "components": {
        "BoxCollider": {"size": [1, 2, 4], "isTrigger": true}, "PassOnceWall": {}}})");
    open->IgnoreCollision(*ball->Find<Collider2D>());
    open->IgnoreCollision(*Spawn<Collider>(R"({"components": {"SphereCollider": {}}})"));
    RunSteps();
}

TEST_F(PhysicsHelpersTest, ABodySteersTowardItsTargetOrElseItsDestination) {
    // The component sits on a child, so the root with the goal is reached through the mover's
    // parent.
    const auto mover = Spawn<MoveByPhysics2D>(R"({"children": [
        {"name": "Ball", "components": {"CircleCollider2D": {}, "Body2D": {"gravityScale": 0},
            "MoveByPhysics2D": {"_speed": 2, "_target": "Goal"}}},
        {"name": "Goal", "position": [0, 30, 0]}]})");
    const auto body = mover->Find<Body2D>();
    // At speed 2 the ball covers at most 10 of the 30 units, so it is still under way when its
    // velocity is read.
    RunFor(5);
    EXPECT_NEAR(body->velocity().x, 0, 0.01f);
    EXPECT_NEAR(body->velocity().y, 2, 0.05f);
    EXPECT_EQ(mover->GetDestination(), Vector2(0, 30));

    // The z of the destination is dropped. While the target exists it goes first, so this point
    // only comes into use when the goal is destroyed on the next line.
    mover->SetDestination({20, body->position().y, 5});
    DestroyImmediate(mover->transform().parent()->FindChild("Goal")->gameObject());
    EXPECT_EQ(mover->GetDestination(), Vector2(20, body->position().y));
    RunFor(5);
    // The ball has moved on from the straight line, so the expected heading is worked out from
    // where it is now.
    const Vector2 heading = Math::Normalized(mover->GetDestination() - body->position());
    EXPECT_NEAR(glm::distance(body->velocity(), heading * 2.0f), 0, 0.05f);
    EXPECT_GT(heading.x, 0.9f);

    // With neither target nor destination the mover leaves the body's velocity alone.
    mover->RemoveDestination();
    body->SetVelocity({1, 1});
    RunFor(1);
    EXPECT_NEAR(body->velocity().x, 1, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 1, 1e-4f);
}

TEST_F(PhysicsHelpersTest, TheDispatcherRaisesContentsCallsAndThenCodesOnEveryContact) {
    Floor();
    // The calls listed in the JSON switch the lamp off on a collision and on again in a trigger.
    // The handlers below write down the lamp's state, which shows that those calls ran before
    // them.
    const auto dispatcher = Spawn<ColliderEventDispatcher>(R"({"children": [
        {"name": "Crate", "position": [0, 1, 0], "components": {"BoxCollider": {}, "Body": {},
            "ColliderEventDispatcher": {
                "_onCollisionEnter": [{"target": "../Lamp", "method": "SetActive", "argument": false}],
                "_onTriggerEnter": [{"target": "../Lamp", "method": "SetActive", "argument": true}]}}},
        {"name": "Lamp"},
        {"name": "Zone", "position": [0, -5, 0], "components": {"BoxCollider": {"size": 2, "isTrigger": true}}}]})");
    const auto lamp = dispatcher->transform().parent()->FindChild("Lamp");
    std::vector<std::string> heard;
    dispatcher->onCollisionEnter().Add([&](const Collision& hit) {
        heard.push_back(fmt::format("hit {} lamp {}", hit.collider->name(), lamp->gameObject().isActiveSelf()));
    });
    dispatcher->onCollisionExit().Add([&](const Collision& hit) { heard.push_back("part " + hit.collider->name()); });
    dispatcher->onTriggerEnter().Add([&](Collider& other) {
        heard.push_back(fmt::format("enter {} lamp {}", other.name(), lamp->gameObject().isActiveSelf()));
    });
    dispatcher->onTriggerExit().Add([&](Collider& other) { heard.push_back("exit " + other.name()); });
    int stays = 0;
    dispatcher->onCollisionStay().Add([&](const Collision&) { ++stays; });
    EXPECT_EQ(dispatcher->collider(), dispatcher->Find<BoxCollider>());

    RunFor(1.5f);
    // Exactly one entry: lasting contact raises the stay event and not a second enter.
    EXPECT_THAT(heard, ElementsAre("hit Floor lamp false"));
    EXPECT_GT(stays, 10);

    // Puts the crate below the floor and inside the zone. Made kinematic, it stays where it is
    // put, so each move gives one clear set of exits and enters.
    dispatcher->transform().SetPosition({0, -5, 0});
    dispatcher->Find<Body>()->SetKinematic(true);
    RunSteps(2);
    dispatcher->transform().SetPosition({0, 5, 0});
    RunSteps(2);
    EXPECT_THAT(heard, ElementsAre("hit Floor lamp false", "part Floor", "enter Zone lamp true", "exit Zone"));
}

TEST_F(PhysicsHelpersTest, ABrokenMeshFallsApartAndIsPutBackTogetherEvenInACopy) {
    Floor();
    // Four kinds of part: two with models, a sprite without a mesh, and a model that is switched
    // off.
    const auto broken = Spawn<BrokenMesh>(R"({"position": [0, 3, 0], "components": {"BrokenMesh": {}}, "children": [
        {"name": "Top", "position": [0, 0.5, 0], "rotation": [0, 30, 0],
            "components": {"ModelRenderer": {"model": {"parts": [{"box": [1, 0.5, 1]}]}}}},
        {"name": "Bottom", "components": {"ModelRenderer": {"model": {"parts": [{"sphere": 0.4}]}}}},
        {"name": "Label", "position": [0, 1, 0], "components": {"SpriteRenderer": {}}},
        {"name": "Chip", "active": false, "components": {"ModelRenderer": {"model": {"parts": [{"box": 0.1}]}}}}]})");
    broken->AddRigidbodies();
    broken->AddMeshColliders();
    // The second call must not add a second collider to any part; Top is counted for that below.
    broken->AddMeshColliders();
    Transform& parts = broken->transform();
    for (const char* name : {"Top", "Bottom", "Label"}) EXPECT_TRUE(parts.FindChild(name)->Find<Body>()) << name;
    EXPECT_EQ(parts.FindChild("Top")->gameObject().FindAll<ConvexCollider>().size(), 1u);
    EXPECT_TRUE(parts.FindChild("Bottom")->Find<ConvexCollider>());
    // The sprite gets a body but no mesh collider, and the inactive chip gets neither a body nor,
    // in the counts below, a place in the lists.
    EXPECT_FALSE(parts.FindChild("Label")->Find<Collider>());
    EXPECT_FALSE(parts.FindChild("Chip")->Find<Body>());

    parts.FindChild("Label")->Find<Body>()->SetKinematic(true);
    broken->Prepare();
    EXPECT_EQ(broken->renderers().size(), 3u);
    EXPECT_EQ(broken->rigidbodies().size(), 3u);
    EXPECT_EQ(broken->colliders().size(), 2u);
    // The copy is made after Prepare, so it must work on its own parts and not on those of the
    // original. It stands 5 to the side to tell the two apart.
    const auto copy = Instantiate(broken);
    copy->transform().SetPosition({5, 3, 0});

    RunFor(3);
    for (const auto& mesh : {broken, copy}) {
        const Transform& top = *mesh->transform().FindChild("Top");
        // Top began at 3.5; both have to end up near the floor.
        EXPECT_LT(top.position().y, 1.2f);
        EXPECT_FALSE(top.Find<Body>()->isKinematic());
    }
    EXPECT_NEAR(copy->transform().FindChild("Top")->position().x, 5, 1);

    copy->ToDefault();
    for (const auto& [name, position] :
         {std::pair("Top", Vector3(5, 3.5f, 0)), std::pair("Bottom", Vector3(5, 3, 0))}) {
        const Transform& part = *copy->transform().FindChild(name);
        EXPECT_THAT(part.position(), Near(position)) << name;
        EXPECT_TRUE(part.Find<Body>()->isKinematic());
    }
    EXPECT_NEAR(copy->transform().FindChild("Top")->eulerAngles().y, 30, 0.01f);
    // Resetting the copy must leave the original in pieces.
    EXPECT_LT(broken->transform().FindChild("Top")->position().y, 1.2f);
    RunFor(1);
    // Back in place, the parts are kinematic and do not fall again within a second.
    EXPECT_THAT(copy->transform().FindChild("Top")->position(), Near({5, 3.5f, 0}));
}

TEST_F(PhysicsHelpersTest, AnActiveRagdollFollowsItsTwinBoneByBoneUntilABoneIsLeftToPhysics) {
    for (const bool withMovePosition : {false, true}) {
        SCOPED_TRACE(withMovePosition);
        // Starts afresh for each pass, so that the second person does not meet what the first one
        // left behind.
        Launch();
        // In one second the arm swings to -90 degrees and back, while the hips move to x = 1 and
        // back; both are farthest out at 0.5.
        const auto person = SpawnPerson(R"("controller": {"states": {"Wave": {"length": 1, "tracks": {
            "ArmL": {"rz": {"0": 0, "0.5": -90, "1": 0}}, "Hips": {"x": {"0": 0, "0.5": 1, "1": 0}}}}}},)");
        const auto hips = person->transform().FindChild("Hips");
        const auto arm = hips->FindChild("Spine/ArmL");
        hips->gameObject().Add<BoxCollider>();
        hips->gameObject().Add<Body>();
        hips->gameObject().Add<ModelRenderer>();
        arm->gameObject().Add<CapsuleCollider>([](CapsuleCollider& capsule) { capsule.SetDirection(0); });
        const auto armBody = arm->gameObject().Add<Body>();
        arm->gameObject().Add<CharacterJoint>([&](CharacterJoint& joint) { joint.connectedBody = hips->Find<Body>(); });

        const auto ragdoll = ActiveRagdoll::GenerateActiveRagdoll(*person->Find<Animator>(), withMovePosition);
        Transform& twin = ragdoll->transform();
        EXPECT_NE(&twin, &person->transform());
        // The twin plays the animation beside the person, in the same parent. It is stripped of
        // bodies, colliders, joints and renderers, so it can neither be seen nor get in the way,
        // and the person's own animator is switched off so that it does not pull on the same
        // bones.
        EXPECT_EQ(twin.parent(), person->transform().parent());
        EXPECT_TRUE(twin.FindAllInChildren<Body>().empty());
        EXPECT_TRUE(twin.FindAllInChildren<Collider>().empty());
        EXPECT_TRUE(twin.FindAllInChildren<CharacterJoint>().empty());
        EXPECT_FALSE(twin.FindChild("Hips")->Find<Renderer>());
        EXPECT_FALSE(person->Find<Animator>()->enabled());
        EXPECT_TRUE(armBody->isKinematic());
        EXPECT_EQ(ragdoll->animator(), twin.Find<Animator>());

        RunFor(0.25f);
        const Transform& twinArm = *twin.FindChild("Hips/Spine/ArmL");
        EXPECT_LT(Math::DeltaAngle(0, twinArm.localEulerAngles().z), -20);
        EXPECT_LT(Math::Angle(arm->localRotation(), twinArm.localRotation()), 0.1f);
        // Rotations are followed in both passes, but the hips travel with the twin only if
        // positions are followed too; otherwise they stay at 0.
        EXPECT_NEAR(hips->position().x, withMovePosition ? twin.FindChild("Hips")->position().x : 0, 1e-3f);
        EXPECT_GT(twin.FindChild("Hips")->position().x, 0.3f);

        ragdoll->SetBoneActive(HumanBone::LeftUpperArm, false);
        // The person has no such bone in its mapping, and the call has to pass over it.
        ragdoll->SetBoneActive(HumanBone::LeftThumbDistal, true);
        EXPECT_FALSE(armBody->isKinematic());
        RunFor(0.25f);
        EXPECT_NEAR(Math::DeltaAngle(0, twinArm.localEulerAngles().z), -90, 3);
        // Half a second in, the twin's arm is at -90, while the freed arm hangs from its joint and
        // no longer copies it.
        EXPECT_GT(Math::Angle(arm->localRotation(), twinArm.localRotation()), 20);

        ragdoll->SetAllBoneActive(true);
        EXPECT_TRUE(armBody->isKinematic());
        RunFor(0.1f);
        // Switched on again, the arm is kinematic and back on its twin within a tenth of a second.
        EXPECT_LT(Math::Angle(arm->localRotation(), twinArm.localRotation()), 0.1f);
    }
}

TEST_F(PhysicsHelpersTest, ABuiltRagdollHoldsTogetherWhenDroppedAndComesToRest) {
    Floor();
    const auto person = SpawnPerson();
    person->transform().SetPosition({0, 1, 0});
    RagdollBuilder builder(*person->Find<Animator>());
    builder.totalMass = 30;
    builder.Build();
    // Building twice must replace and not add, so the counts below are those of a single ragdoll.
    builder.Build();
    // Pelvis, spine and head, and two for each arm and leg. The pelvis is the root and has no
    // joint, which leaves 10, and the feet get no body of their own.
    EXPECT_EQ(builder.bones().size(), 11u);
    EXPECT_EQ(person->FindAllInChildren<Body>().size(), 11u);
    EXPECT_EQ(person->FindAllInChildren<Collider>().size(), 11u);
    EXPECT_EQ(person->FindAllInChildren<CharacterJoint>().size(), 10u);
    float mass = 0;
    for (const auto& body : person->FindAllInChildren<Body>()) mass += body->mass;
    // The total mass is shared out over all bodies.
    EXPECT_NEAR(mass, 30, 1e-3f);
    EXPECT_FALSE(person->transform().FindChild("Hips/LegL/KneeL/FootL")->Find<Body>());

    std::vector<std::pair<Ref<Transform>, Vector3>> sockets;
    for (const auto& joint : person->FindAllInChildren<CharacterJoint>()) {
        // Where each jointed bone sits in its parent before the fall. Any later change in this
        // local position means that the joint has been pulled apart.
        sockets.emplace_back(joint->transform(), joint->transform().localPosition());
    }
    const auto hips = builder.pelvis->Find<Body>();
    // A twist to make it topple instead of landing upright.
    hips->AddTorque({1, 0.5f, 0.5f}, ForceMode::Impulse);
    float widestGap = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // The condition is asked again and again while the scene runs, so it also serves to
            // record the widest gap on the way, not just the one at rest.
            for (const auto& [bone, socket] : sockets) {
                widestGap = std::max(widestGap, glm::distance(bone->localPosition(), socket));
            }
            return hips->isSleeping();
        },
        20));
    EXPECT_LT(widestGap, 0.1f);
    // The hips stood 1 above the feet, so less than 0.4 means it is lying down, and more than 0
    // that it has not sunk through the floor.
    EXPECT_THAT(builder.pelvis->position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.4f)));
    EXPECT_THAT(builder.head->position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));

    const auto legless = SpawnPerson();
    // Destroyed at once, so the leg is gone when the builder looks for its bones. A missing bone
    // has to be refused with an exception.
    DestroyImmediate(legless->transform().FindChild("Hips/LegL")->gameObject());
    EXPECT_THROW(RagdollBuilder(*legless->Find<Animator>()).Build(), std::invalid_argument);
}

} // namespace
} // namespace Quillmoor
