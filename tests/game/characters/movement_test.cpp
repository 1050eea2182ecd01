/*
 * Checks how the player, customers and an animal move about and what reacts to them. Drags are
 * given as ground points projected to the screen, so the distance walked can be compared in world
 * units. Most tests open a bare floor, add what they need as scene text, run the simulated time
 * forward and then read positions, states or counts. Focusing the camera locks the player, which
 * ties the finger, the camera and the stage together.
 */
#include "engine/graphics/camera.h"
#include "game/buildings/character_count_area.h"
#include "game/buildings/swing_door.h"
#include "game/characters/animal.h"
#include "game/characters/manual_move_controller.h"
#include "game/shop_test.h"

namespace VavuroVero {
namespace {

using namespace Engine;
using Testing::Near;
using MovementTest = ShopTest;

TEST_F(MovementTest, ADragIsAJoystickOnTheGroundThatIsCappedAtThePlayersSpeed) {
    OpenFloor("");
    player().SetSpeed(4);
    RunFrames(1);
    const auto onScreen = [](const Vector3& point) { return Vector2(Camera::Main()->WorldToScreenPoint(point)); };
    // Projected before the player walks, because a camera that follows would shift the point.
    const Vector2 far = onScreen({3, 0, 0});
    finger.Press(onScreen({}));
    finger.Move(far);
    // A few frames pass before measuring, so that the start of the movement does not shorten the
    // measured second.
    RunFrames(5);
    const Vector3 before = player().transform().position();
    RunFor(1);
    // A drag of 3 would give 9 at three times its length; the player's speed of 4 caps it.
    EXPECT_THAT(player().transform().position() - before, Near({4, 0, 0}, 0.05f));
    EXPECT_THAT(player().transform().forward(), Near(Axis::Right, 0.05f));
    EXPECT_TRUE(player().TryGetCurrentAnimationStateInfo()->IsName("Move"));

    finger.Release();
    // No frame runs between the release and these checks, so the stop has to take effect at once.
    EXPECT_FALSE(player().IsMoving());
    EXPECT_TRUE(player().TryGetCurrentAnimationStateInfo()->IsName("Idle"));
}

TEST_F(MovementTest, ShortDragsMoveThePlayerAtThreeTimesTheirLengthOnTheGround) {
    const auto onScreen = [](const Vector3& point) { return Vector2(Camera::Main()->WorldToScreenPoint(point)); };
    struct Case {
        Vector3 drag;
        float speed;
    };
    for (const auto& [drag, speed] :
         {Case{{0.5f, 0, 0}, 1.5f}, {{0, 0, -1}, 3}, {{0.8f, 0, 0.6f}, 3}, {{2, 0, 0}, 4}}) {
        SCOPED_TRACE(testing::PrintToString(drag));
        // Reopened for each case, so every drag starts with the player at the origin.
        OpenFloor("");
        player().SetSpeed(4);
        RunFrames(1);
        // Pressed at the player's feet, so the drag's length on the screen matches the ground's.
        finger.Press(onScreen({}));
        finger.Move(onScreen(drag));
        RunFrames(5);
        const Vector3 before = player().transform().position();
        RunFor(1);
        EXPECT_THAT(player().transform().position() - before, Near(glm::normalize(drag) * speed, 0.05f));
        finger.Release();
    }
}

TEST_F(MovementTest, AFocusHoldsThePlayerAndOnlyAChaptersCannotBeReplaced) {
    OpenFloor("");
    const auto lookedAt = [] { return Camera::Main()->WorldToViewportPoint({8, 0, 8}); };
    // The first argument tells whether a chapter asks. An ordinary focus gives way to the
    // chapter's, which then refuses the next ordinary one by returning false.
    EXPECT_TRUE(stage().FocusAndLock(false, {-8, 0, 0}, 1));
    EXPECT_TRUE(stage().FocusAndLock(true, {8, 0, 8}, 1));
    EXPECT_FALSE(stage().FocusAndLock(false, {-8, 0, 0}, 1));
    RunFor(0.5f);
    EXPECT_NEAR(lookedAt().x, 0.5f, 0.01f);
    finger.Press({270, 400});
    finger.Move({400, 400});
    EXPECT_FALSE(player().IsMoving());

    // By now 1.7 seconds have passed for a focus of 1, so the lock is gone and the view has left
    // the point, which now lies near the right edge.
    RunFor(1.2f);
    EXPECT_FALSE(stage().isLockMove() || stage().IsFocusing());
    EXPECT_GT(lookedAt().x, 0.9f);
}

TEST_F(MovementTest, EscapingReturnsThePlayerToTheStartAtFullSize) {
    OpenFloor("");
    Put({9, 0, -7});
    stage().EscapePlayer();
    // Called again while the first escape is under way; the player must still end unlocked, at the
    // origin and at full size.
    stage().EscapePlayer();
    RunFor(0.5f);
    EXPECT_THAT(player().transform().position(), Near({}, 0.02f));
    EXPECT_THAT(player().transform().localScale(), Near(Vector3(1)));
    EXPECT_FALSE(stage().isLockMove());
}

TEST_F(MovementTest, AreasAndDoorsCountTheirRolesAndForgetWhoeverIsDeactivated) {
    OpenFloor(
        R"({"name": "Area", "position": [5, 0, 0], "components": {"BoxCollider": {"size": 3}, "CharacterCountArea": {"_characterType": ["Customer"]}}},
        {"name": "Door", "position": [5, 0, 0], "components": {"BoxCollider": {"size": 3, "isTrigger": true},
         "SwingDoor": {"_settings": [{"_transform": "Leaf"}]}}, "children": [{"name": "Leaf"}]})");
    auto& area = Named<CharacterCountArea>("Area");
    auto& door = Named<SwingDoor>("Door");
    const auto customer = stage().TrySpwanCustomer(CustomerType::Type0);
    customer->TryGetMoveToDestination()->Warp({5, 0, 1});
    // The customer has to be inside before the player arrives, since the first to come decides
    // which way the door swings.
    RunFrames(3);
    Put({5, 0, -1});
    RunFor(0.5f);
    // Both stand inside, but the area lists customers alone, so the player is not counted.
    EXPECT_EQ(area.CountCharacters(), 1);
    EXPECT_FALSE(area.IsInPlayer());
    // The customer came first, from the front.
    EXPECT_EQ(door.state(), SwingDoor::State::Open);
    EXPECT_NEAR(Named("Leaf").transform().localEulerAngles().y, 225, 0.1f);

    Put({});
    // The customer is taken away while standing inside, without walking out, so the count must
    // drop by the removal itself.
    stage().RemoveCharacter(*customer);
    RunFor(0.5f);
    EXPECT_FALSE(area.IsInCharacters());
    EXPECT_EQ(door.state(), SwingDoor::State::Close);
}

TEST_F(MovementTest, BothDestinationMoversPauseResumeAndReportTheirArrivalOnce) {
    OpenFloor("");
    for (const auto type : {CustomerType::Type0, CustomerType::Type1}) {
        const auto character = stage().TrySpwanCustomer(type);
        const auto mover = character->TryGetMoveToDestination();
        int arrivals = 0;
        mover->Warp({-8, 0, 5});
        mover->MoveTo({8, 0, 5}, 0.25f, [&](IMoveToDestination&) { ++arrivals; });
        RunFor(0.5f);
        mover->Stop(false);
        // Ten seconds are enough for the whole way, as the run after Resume shows, so no arrival
        // here proves that the mover really waits.
        RunFor(10);
        EXPECT_EQ(arrivals, 0);
        mover->Resume();
        RunFor(10);
        // Resume keeps the destination and the callback given to MoveTo, and the callback runs
        // once although time goes on after the arrival.
        EXPECT_EQ(arrivals, 1);
        EXPECT_THAT(character->transform().position(), Near({8, 0, 5}, 0.3f));
        stage().RemoveCharacter(*character);
    }
}

TEST_F(MovementTest, AnAnimalWandersUntilItIsPickedUp) {
    OpenFloor(
        R"({"name": "Hen", "position": [10, 0, 10], "active": false, "components": {"Animal": {"_maxSpeed": 1}, "PickableObject": {},
        "StackableObject": {}, "ColliderController": {}, "SphereCollider": {"isTrigger": true}, "Body": {"isKinematic": true}}})");
    SceneObject& hen = Named("Hen");
    // Created inactive, so the hen does not begin to wander before the test is ready to watch it.
    hen.SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return glm::distance(hen.transform().position(), {10, 0, 10}) > 0.8f; }, 5));
    PutAt("Hen");
    RunFor(0.5f);
    EXPECT_EQ(carried().Count(), 1);
    // With its wandering switched off, the hen cannot walk away from the stack that carries it.
    EXPECT_FALSE(hen.Find<Animal>()->enabled());
}

} // namespace
} // namespace VavuroVero
