/*
 * Pins down the conventions of the math helpers that other code relies on: axis directions and
 * turn order, angle ranges, rounding, curve evaluation and the bounds of random draws. Expected
 * values are worked out by hand, and edge inputs sit beside ordinary ones.
 */
#include <climits>
#include <set>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace) {
    EXPECT_THAT(Math::Euler({0, 90, 0}) * Axis::Forward, Near(Axis::Right));
    EXPECT_THAT(Math::Euler({90, 0, 0}) * Axis::Forward, Near(-Axis::Up));
    // Right goes up (z), up goes forward (x), forward goes right (y).
    EXPECT_THAT(Math::Euler({90, 90, 90}) * Axis::Right, Near(Axis::Right));
    // The turn about x takes up to forward, and the turn about y then takes forward to right. In
    // the opposite order the result would be forward.
    EXPECT_THAT(Math::Euler({90, 90, 0}) * Axis::Up, Near(Axis::Right));
}

TEST(MathTest, EulerAnglesReadBackAsTheSameRotation) {
    // Angles read back from 0 up to 360, so -30 returns as 330.
    EXPECT_THAT(Math::ToEuler(Math::Euler({-30, 200, 45})), Near({330, 200, 45}));
    // At a pitch of 90 or -90 many triples give the same rotation, and 170 lies past the pole, so
    // the rotations are compared instead of the angles.
    for (const Vector3& degrees : {Vector3(90, 40, 10), Vector3(-90, 40, 10), Vector3(170, -20, 300)}) {
        EXPECT_LT(Math::Angle(Math::Euler(Math::ToEuler(Math::Euler(degrees))), Math::Euler(degrees)), 0.1f);
    }
}

TEST(MathTest, LookRotationCopesWithDegenerateDirections) {
    // Straight up and down are parallel to the usual up vector, where a plain cross product would
    // vanish.
    for (const Vector3& forward : {Vector3(1, 0, -1), Axis::Up, -Axis::Up, -Axis::Forward}) {
        EXPECT_THAT(Math::LookRotation(forward) * Axis::Forward, Near(glm::normalize(forward)));
    }
    EXPECT_EQ(Math::LookRotation({}), Quaternion());
}

TEST(MathTest, ConversionsRoundHalvesToEvenAndNeverOverflow) {
    const std::pair<float, int> cases[] = {{2.5f, 2},        {3.5f, 4},         {-0.5f, 0},
                                           {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(MathTest, CurvesFollowTheirTangentsAndHoldTheirEnds) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
    // Without given tangents the ends are flat: 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(-5), 2);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(9), 6);
}

TEST(MathTest, IntegerDrawsLeaveOutTheUpperBound) {
    std::set<int> drawn;
    // With four possible values, 200 draws miss one with a chance below 1e-24.
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // The width of this range doesn't fit in an int.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace Engine
