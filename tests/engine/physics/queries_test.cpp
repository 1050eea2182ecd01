/*
 * Checks what the physics world answers when it is asked about rays, cast boxes, overlaps, awake
 * bodies and changed scenery. The tests build small scenes with the fixture's helpers and compare
 * the answers with distances worked out by hand, so the sizes and heights in the scenes and the
 * expected numbers have to change together. Several tests change a collider and query again with
 * no step between, which makes the immediate effect part of the contract. Others step the
 * simulation first, because sleep, awake bounds and scenery changes are told as of the last step.
 * The last test goes from a finger on the screen through the camera to a handler.
 */
#include <map>

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/input/pointer_handlers.h"
#include "physics_fixture.h"
#include "support/finger.h"

namespace Engine {
namespace {

using Testing::Near;
using QueriesTest = PhysicsFixture;

class DragCatcher final : public Behaviour, public IDragHandler {
public:
    std::optional<PointerEvent> lastDrag;

private:
    void OnDrag(const PointerEvent& pointer) override { lastDrag = pointer; }
};

// The direction has length 2 on purpose: the distances expected below are in world units, 10 from
// here to the floor at height 0, so a query must not measure in multiples of the direction.
const Ray Down{{0, 10, 0}, {0, -2, 0}};

// From the top down the ray meets the area at 5.5, the ball at 3 and the floor at 0, which are
// distances of 4.5, 7 and 10. The trigger counts as a hit unless the rule says otherwise.
TEST_F(QueriesTest, ARayFindsTheNearestColliderThatItsRulesAllow) {
    const auto floor = Floor();
    floor->gameObject().SetLayer(Layers::Find("Ground"));
    const auto ball = Spawn<Collider>(R"({"position": [0, 2, 0], "scale": 2, "components": {"SphereCollider": {}}})");
    const auto area = Box("Area", {0, 5, 0});
    area->SetTrigger(true);

    EXPECT_EQ(Physics::Raycast(Down)->collider, area);
    const auto onBall = Physics::Raycast(Down, 100, LayerMask::All(), TriggerRule::Ignore);
    ASSERT_TRUE(onBall);
    EXPECT_THAT(onBall->point, Near({0, 3, 0}, 0.01f));
    EXPECT_THAT(onBall->normal, Near(Axis::Up, 0.01f));
    EXPECT_FLOAT_EQ(Physics::Raycast(Down, 100, LayerMask::Of({"Ground"}))->distance, 10);
    // A reach of 9 takes in the area at 4.5 and the ball at 7 but not the floor at 10.
    EXPECT_EQ(Physics::RaycastAll(Down, 9).size(), 2u);
    // The top of the area is 4.5 away, so a reach of 4.4 stops just short of it.
    EXPECT_FALSE(Physics::Raycast(Down, 4.4f));
    // A ray that starts inside a collider does not hit that collider. Height 5 is inside the area,
    // so the ball is next; height 2.3 is inside the ball, which spans 1 to 3, so the floor is
    // next.
    EXPECT_EQ(Physics::Raycast({{0, 5, 0}, -Axis::Up})->collider, ball);
    EXPECT_EQ(Physics::Raycast({{0, 2.3f, 0}, -Axis::Up})->collider, floor);

    // No step runs between these changes and the query, so a moved or disabled collider has to be
    // gone from its old place at once.
    area->transform().SetPosition({3, 5, 0});
    ball->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(Down)->collider, floor);
    // A NaN origin, a direction of zero length and a NaN direction have to give no hit rather than
    // an error.
    for (const Ray& bad : {Ray{Vector3(NaN)}, Ray{{0, 1, 0}, {}}, Ray{{}, Vector3(NaN)}})
        EXPECT_FALSE(Physics::Raycast(bad));
}

TEST_F(QueriesTest, BoxesAreCastAndOverlappedAsTheyAreTurned) {
    Floor();
    // The post spans 0.6 to 1.6 in x and has its top at 2. A cube with half size 0.5 reaches x =
    // 0.5 and passes it, but turned by 45 degrees its corner reaches 0.5 * 1.414 = 0.707 and
    // strikes it.
    const auto post = Box("Post", {1.1f, 1, 0}, {1, 2, 1});
    const Quaternion turned = Math::Euler({0, 45, 0});
    const Vector3 half(0.5f);

    // The distance is that travelled by the centre of the box: it stops 0.5 above the floor, so 10
    // - 0.5 = 9.5.
    EXPECT_NEAR(Physics::BoxCast(Down, half)->distance, 9.5f, 0.01f);
    const auto hit = Physics::BoxCast(Down, half, turned);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, post);
    EXPECT_NEAR(hit->point.y, 2, 0.01f);
    EXPECT_THAT(hit->normal, Near(Axis::Up, 0.01f));
    // The turned box meets the post after 10 - 2 - 0.5 = 7.5, beyond a reach of 7.
    EXPECT_FALSE(Physics::BoxCast(Down, half, turned, 7));

    EXPECT_THAT(Physics::OverlapBox({0, 1, 0}, half), testing::IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({0, 1, 0}, half, turned), testing::ElementsAre(post));
    EXPECT_THAT(Physics::OverlapBox({0, 1, 0}, Vector3(NaN)), testing::IsEmpty());
}

TEST_F(QueriesTest, AColliderIsFoundUnderTheLayerThatItHasNow) {
    const auto box = Box("Box", {});
    const auto ground = LayerMask::Of({"Ground"});
    const Vector3 half(0.5f);
    EXPECT_THAT(Physics::OverlapBox({}, half, {}, ground), testing::IsEmpty());
    // The layer is changed on the object and not on the collider, and no step follows, so the
    // query has to go by the layer of the moment and not by one noted when the collider was made.
    box->gameObject().SetLayer(Layers::Find("Ground"));
    EXPECT_THAT(Physics::OverlapBox({}, half, {}, ground), testing::ElementsAre(box));
    EXPECT_THAT(Physics::OverlapBox({}, half, {}, LayerMask::Of({"Default"})), testing::IsEmpty());
    box->gameObject().SetLayer(Layers::Find("Default"));
    EXPECT_THAT(Physics::OverlapBox({}, half, {}, ground), testing::IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({}, half), testing::ElementsAre(box));
}

TEST_F(QueriesTest, WhatMovesAndWhatChangesInTheSceneryAreToldWhereTheLastStepLeftThem) {
    Floor();
    const auto ball = WithBody(Box("Ball", {0, 0.5f, 0}));
    // The feeler has no body of its own. It moves as a child of the ball, and so has to be
    // reported as awake along with it.
    const auto feeler = Box("Feeler", {0, 0.5f, 0}, Vector3(0.2f));
    feeler->SetTrigger(true);
    feeler->transform().SetParent(ball->transform());
    const auto resting = WithBody(Box("Resting", {5, 0.5f, 0}));
    const auto grounded = WithBody(Box("Grounded", {-5, 0.5f, 0}));
    grounded->gameObject().SetLayer(Layers::Find("Ground"));
    const auto awake = [](LayerMask layers) {
        std::map<std::string, Bounds> found;
        Physics::ForEachAwake(layers,
                              [&](Collider& collider, const Bounds& bounds) { found[collider.name()] = bounds; });
        return found;
    };
    // Everything has to be asleep first, or bodies still settling would be counted among those
    // that are set moving below.
    ASSERT_TRUE(RunUntil([&] { return resting->isSleeping() && ball->isSleeping() && grounded->isSleeping(); }));
    EXPECT_THAT(awake(LayerMask::All()), testing::IsEmpty());

    ball->SetVelocity({0, 5, 0});
    grounded->SetVelocity({0, 5, 0});
    RunSteps(1);
    const auto rising = awake(LayerMask::Of({"Default"}));
    // These are the ball and its feeler. The resting box still sleeps, and the grounded one is
    // awake but on another layer.
    ASSERT_THAT(rising, testing::SizeIs(2));
    EXPECT_THAT(rising.at("Ball").center, Near(ball->position(), 1e-5f));
    EXPECT_THAT(rising.at("Feeler").size, Near(Vector3(0.2f), 1e-5f));
    EXPECT_THAT(awake(LayerMask::Of({"Ground"})), testing::SizeIs(1));

    std::vector<Bounds> changes;
    // Unsubscribes even when an ASSERT leaves the test early, since the callback refers to a local
    // list. The watch is declared after the list and is therefore destroyed before it.
    struct Watch {
        Subscription subscription;
        ~Watch() { Physics::sceneryChanged().Remove(subscription); }
    } const watch{
        Physics::sceneryChanged().Add([&](const Collider&, const Bounds& bounds) { changes.push_back(bounds); })};
    RunSteps(5);
    EXPECT_THAT(changes, testing::IsEmpty()) << "bodies are no scenery";
    const auto wall = Box("Wall", {0, 1, 4});
    RunSteps(1);
    wall->transform().SetPosition({0, 1, 8});
    RunSteps(1);
    // The new wall gives one change, and its move gives two, the bounds it left and the bounds it
    // reached, so that a listener can refresh both places.
    ASSERT_THAT(changes, testing::SizeIs(3));
    EXPECT_THAT(changes[0].center, Near({0, 1, 4}, 1e-5f)) << "where it came";
    EXPECT_THAT(changes[1].center, Near({0, 1, 4}, 1e-5f)) << "where it left";
    EXPECT_THAT(changes[2].center, Near({0, 1, 8}, 1e-5f)) << "and where it went";
}

// The callback changes the very set that is being walked. Bodies made on the way are not visited,
// and a body put to sleep before its turn is skipped.
TEST_F(QueriesTest, AWalkOverWhatIsAwakeMayWakeAndPutToSleepBodiesOnTheWay) {
    Floor();
    std::vector<Ref<Body>> falling;
    for (const float x : {-4.0f, 0.0f, 4.0f}) falling.push_back(WithBody(Box(fmt::format("Falling {}", x), {x, 5, 0})));
    RunSteps(1);
    std::vector<std::string> visited;
    Physics::ForEachAwake(LayerMask::All(), [&](Collider& collider, const Bounds&) {
        visited.push_back(collider.name());
        // The changes are made on the first visit alone; otherwise a walk that wrongly went on to
        // the new bodies would keep adding more.
        if (visited.size() > 1) return;
        // Enough new bodies to move the list of those awake elsewhere, and one put to sleep before its turn.
        for (int i = 0; i < 100; ++i) WithBody(Box("New", {static_cast<float>(i), 10, 5}));
        falling[2]->Sleep();
    });
    EXPECT_THAT(visited, testing::ElementsAre("Falling -4", "Falling 0"));
}

TEST_F(QueriesTest, AConvexColliderKeepsTheHullOfItsPoints) {
    const auto hull = Make<ConvexCollider>();
    for (const float height : {2.0f, 3.0f}) {
        // The last point lies inside the pyramid formed by the other four, so the hull drops it
        // and keeps 4 of the 5. The second height shows that new points replace the old hull and
        // its bounds.
        hull->SetPoints(std::vector<Vector3>{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, height, 0}, {0, 0.5f, 0}});
        EXPECT_EQ(hull->points().size(), 4u);
        EXPECT_NEAR(hull->bounds().max().y, height, 0.01f);
    }
}

TEST_F(QueriesTest, ADragOnAColliderThatTheCameraSeesReachesAHandlerAboveIt) {
    const auto stage = Make<DragCatcher>();
    Floor()->transform().SetParent(stage->transform());
    // Pitched down by 45 degrees from 10 up and 10 back, the camera looks straight at the origin,
    // so a press in the middle of its picture hits the floor there.
    const auto camera = Spawn<Camera>(R"({"position": [0, 10, -10], "rotation": [45, 0, 0],
        "components": {"Camera": {}, "PhysicsRaycaster": {}}})");
    const Vector2 middle = Vector2(camera->pixelSize()) / 2.0f;
    Testing::Finger().Drag(middle, middle + Vector2(80, 0));
    ASSERT_TRUE(stage->lastDrag);
    EXPECT_EQ(stage->lastDrag->pressCamera, camera);
    EXPECT_THAT(stage->lastDrag->pressHit.worldPosition, Near({}));

    // Cleared so that the check below cannot be answered by the first drag.
    stage->lastDrag.reset();
    // The floor is sqrt(10² + 10²) = 14.14 away along the view axis, just past a far plane at 14,
    // and what the camera does not draw must not be pressed.
    camera->farClip = 14;
    Testing::Finger().Drag(middle, middle + Vector2(80, 0));
    EXPECT_FALSE(stage->lastDrag);
}

} // namespace
} // namespace Engine
