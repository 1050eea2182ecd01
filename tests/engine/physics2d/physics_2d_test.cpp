/*
 * Checks the 2D bodies and colliders: resting contact, triggers, ignored pairs, forces, kinematic
 * moves and bad input. The fixture makes balls of known mass and gravity scale, the tests let time
 * pass, and the resting places and speeds are compared with values worked out from radius, mass
 * and step length. Balls stand at z = 7, so that a simulation in the plane can be seen to leave
 * the depth of an object alone.
 */
#include "engine/physics2d/collider_2d.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::Near;

class TriggerTally2D final : public Behaviour {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;

private:
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

class Physics2DTest : public Testing::EngineTest {
protected:
    Ref<Body2D> Ball(const Vector2& position, float gravityScale = 1) {
        const auto ball =
            Spawn<Body2D>(R"({"position": [0, 0, 7], "components": {"CircleCollider2D": {}, "Body2D": {"mass": 2}}})");
        ball->SetPosition(position);
        ball->gravityScale = gravityScale;
        return ball;
    }
};

TEST_F(Physics2DTest, AThickEdgeIsSolidFromBothSidesUntilItIsShortened) {
    // The middle point is given twice, so one segment has no length, and the edge has to work all
    // the same.
    const auto edge = Spawn<EdgeCollider2D>(R"({"components": {"EdgeCollider2D":
        {"points": [[-5, 0], [0, 0], [0, 0], [5, 0]], "edgeRadius": 0.25}}})");
    const auto above = Ball({2, 3}), below = Ball({-2, -3}, -1);
    RunFor(3);
    // The ball rests at its own radius plus that of the edge, 0.5 + 0.25 = 0.75. The other one has
    // a gravity scale of -1 and is pressed against the underside in the same way.
    EXPECT_THAT(above->transform().position(), Near({2, 0.75f, 7}, 0.02f));
    EXPECT_THAT(below->transform().position(), Near({-2, -0.75f, 7}, 0.02f));
    // The radius widens the bounds on both sides: 10 + 2 * 0.25 = 10.5 long and 2 * 0.25 = 0.5
    // high.
    EXPECT_THAT(edge->bounds().size, Near({10.5f, 0.5f, 0}));

    // The list is changed in place, with no setter called, and the collider has to notice. The
    // edge now ends at x = 0, so the ball resting at x = 2 loses its support while the one at x =
    // -2 keeps it.
    edge->points.pop_back();
    RunFor(1);
    EXPECT_LT(above->position().y, -2);
    EXPECT_NEAR(below->position().y, -0.75f, 0.02f);
}

TEST_F(Physics2DTest, AnIgnoredBallFallsThroughAWallAndItsTrigger) {
    // With the scale of 4 both boxes reach x = 2, so a ball at 1.5 lands on the solid one. Its top
    // is at 0.5 and that of the trigger at 1, so a ball resting at height 1 dips into the trigger
    // and keeps getting stay calls.
    const auto wall = Spawn<Collider2D>(R"({"scale": [4, 1, 1], "components": {"BoxCollider2D": {},
        "BoxCollider2D#2": {"isTrigger": true, "size": [1, 2]}}})");
    const auto ball = Ball({1.5f, 2});
    const auto onWall = wall->gameObject().Add<TriggerTally2D>(), onBall = ball->gameObject().Add<TriggerTally2D>();
    RunFor(2);
    EXPECT_NEAR(ball->position().y, 1, 0.02f);

    const auto circle = ball->Find<Collider2D>();
    circle->SetEnabled(false);
    circle->SetEnabled(true);
    wall->IgnoreCollision(*circle);
    RunFor(1.5f);
    for (const auto& tally : {onWall, onBall}) {
        // Enters and exits need not pair up. The circle was switched off and on and later fell out
        // of the trigger, which makes two enters against one exit, told alike to both sides.
        EXPECT_EQ(tally->enters, 2);
        EXPECT_GT(tally->stays, 10);
        EXPECT_EQ(tally->exits, 1);
    }

    wall->IgnoreCollision(*circle, false);
    ball->SetPosition({0, 2});
    RunFor(2);
    EXPECT_NEAR(ball->position().y, 1, 0.02f);
}

TEST_F(Physics2DTest, PushesHeedTheMassAndMovesArriveInOneStep) {
    const auto ball = Ball({}, 0);
    ball->AddForce({4, 0}, ForceMode2D::Impulse);
    ball->AddForce({0, 100});
    ball->AddTorque(0.25f, ForceMode2D::Impulse);
    RunFrames(3);
    // The impulse gives 4 / 2 = 2 at once. The plain force acts for a single step of 0.02 s, 100 /
    // 2 * 0.02 = 1, although more time passes.
    EXPECT_THAT(Vector3(ball->velocity(), 0), Near({2, 1, 0}));
    // A disc of mass 2 and radius 0.5 has an inertia of 0.5 * 2 * 0.25 = 0.25, so the impulse of
    // 0.25 gives one radian per second, reported in degrees.
    EXPECT_NEAR(ball->angularVelocity(), Math::RadToDeg, 0.5f);

    ball->SetKinematic(true);
    ball->MovePosition({30, 1});
    ball->MoveRotation(270);
    // Far more frames than the move needs, so that a body which kept the speed of its move would
    // be seen to overshoot.
    RunFrames(10);
    EXPECT_THAT(ball->transform().position(), Near({30, 1, 7}));
    EXPECT_NEAR(ball->rotation(), 270, 0.01f);
    EXPECT_THAT(ball->transform().right(), Near(-Axis::Up));
}

TEST_F(Physics2DTest, BadShapesAndValuesChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto odd = Spawn(R"({"components": {"Body2D": {}, "BoxCollider2D": {}, "CircleCollider2D": {},
        "EdgeCollider2D": {"points": [[0, 0], [1, 0]]}}})");
    const auto ball = Ball({9, 0}, 0);
    ball->AddForce(Vector2(nan));
    ball->SetPosition(Vector2(nan));
    for (const float scale : {0.0f, 1e-3f, 0.011f, 1.0f, nan, 1e30f, 1.0f}) {
        odd->transform().SetLocalScale({scale, 1, 1});
        RunFrames(3);
    }
    // Two warnings for the whole series of scales, each held for three frames, so a bad shape must
    // not be reported anew in every frame.
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 2u);
    EXPECT_EQ(ball->position(), Vector2(9, 0));
}

} // namespace
} // namespace Engine
