/*
 * Checks the maths helpers against numbers worked out by hand: integer powers and interpolation,
 * angles and turns, segments and rays, paths made of points, and boxes. No scene is built, so
 * these are plain tests without the engine's fixture. Near and EXPECT_NEAR are used where rounding
 * may show. Many cases cover degenerate input, such as zero length, parallel lines or an empty
 * list.
 */
#include <climits>

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "utils/bounds.h"
#include "utils/integers.h"
#include "utils/paths.h"
#include "utils/segments.h"
#include "utils/vectors.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::Optional;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(IntegersTest, PowersWrapAndStartFromOne) {
    EXPECT_EQ(Pow(3, 4), 81);
    EXPECT_EQ(Pow(-3, 3), -27);
    EXPECT_EQ(Pow(3, 0), 1);
    EXPECT_EQ(Pow(3, -2), 3);
    EXPECT_EQ(Pow(2, 31), INT_MIN);
    EXPECT_EQ(Pow(std::uint64_t{2}, 63), std::uint64_t{1} << 63);
}

TEST(IntegersTest, LerpStartsFromMinAndRoundsHalfToEven) {
    struct Case {
        int min, max;
        float t;
        int expected;
    };
    // Halves go to the even neighbour: 10 * 0.25 = 2.5 becomes 2 and 10 * 0.35 = 3.5 becomes 4. A
    // t outside 0 to 1 is clamped. The last case needs care because INT_MAX - INT_MIN does not fit
    // in an int.
    for (const auto [min, max, t, expected] : {Case{0, 10, 0.25f, 2},
                                               {0, 10, 0.35f, 4},
                                               {0, 10, 2, 10},
                                               {0, 10, -1, 0},
                                               {10, 20, 0.5f, 15},
                                               {20, 10, 0.2f, 18},
                                               {7, 7, 0.5f, 7},
                                               {INT_MIN, INT_MAX, 1, INT_MAX}}) {
        EXPECT_EQ(Lerp(min, max, t), expected) << min << ".." << max << " at " << t;
    }
}

TEST(IntegersTest, VisitsARowFromItsCentre) {
    // The walk starts at the middle, or at the lower of two middles, and then alternates between
    // right and left.
    for (const std::vector<int>& order : {std::vector{1, 2, 0, 3}, {2, 3, 1, 4, 0}}) {
        const int length = static_cast<int>(order.size());
        for (int i = 0; i < length; ++i) EXPECT_EQ(SelectIndexFromCenter(length, i), order[i]);
        EXPECT_THAT([&] { SelectIndexFromCenter(length, length); },
                    ThrowsMessage<std::out_of_range>(StrEq("Index is out of range.")));
    }
}

TEST(IntegersTest, GrowthCurvesRoundEveryStep) {
    // Each step multiplies by the root of 2 and rounds: 10 becomes 14.14, so 14, then 19.8, so 20.
    EXPECT_EQ(GameMath::MultiplyRootBySequentially(10, 2, 2), 20);
    EXPECT_EQ(GameMath::MultiplyRootBySequentially(10, -1, 2), 10);
    // Here each step adds the product to the value it came from: 10 + 14 = 24, then 24 + 34 = 58.
    // After 100 such steps the result is held at INT_MAX.
    EXPECT_EQ(GameMath::MultiplyRootByToInitialValueRepeatedly(10, 2, 2), 58);
    EXPECT_EQ(GameMath::MultiplyRootByToInitialValueRepeatedly(10, 100, 2), INT_MAX);
}

TEST(VectorsTest, RoundsToGridUnitsAwayFromZero) {
    EXPECT_EQ(ToRound({2.5f, -2.5f, 0.4f}), Vector3Int(3, -3, 0));
    // The result counts units instead of snapping: 3 / 2 = 1.5 rounds to 2 units, not to position
    // 4.
    EXPECT_EQ(ToRound(Vector3(3), Vector3(2)), Vector3Int(2));
}

TEST(VectorsTest, AnglesRunClockwiseFromUpAndStayBelowAFullTurn) {
    // The last target lies a hair to the left of up; adding 360 to its tiny negative angle rounds
    // to 360 in a float, which must come out as 0.
    for (const auto& [target, degrees] :
         {std::pair{Vector2(1, 0), 90.0f}, {{0, -1}, 180}, {{-1, 0}, 270}, {{-1e-9f, 1}, 0}}) {
        EXPECT_NEAR(GetAngle({}, target), degrees, 1e-4f);
        EXPECT_NEAR(GetAngleXZ({0, 5, 0}, ToV3XZ(target)), degrees, 1e-4f);
    }
    EXPECT_TRUE(IsInAngleXZ({}, {1, 9, 1}, Axis::Forward, 46));
    EXPECT_FALSE(IsInAngleXZ({}, {1, 9, 1}, Axis::Forward, 44));
}

TEST(VectorsTest, TurnsVectorsAndRotations) {
    EXPECT_THAT(LookAt({}, {}, {5, 0, 0}, 0.5f) * Axis::Forward, Near(glm::normalize(Vector3(1, 0, 1))));
    EXPECT_EQ(LookAt(Math::Euler({0, 90, 0}), {1, 1, 1}, {1, 1, 1}, 0.5f), Quaternion());
    EXPECT_THAT(RotateAndNormalize({0, 0, 3}, {0, 90, 0}), Near(Axis::Right));
    // The vector serves twice: turned 90 degrees about z it is (-2, 0, 0), and then its own
    // components are applied as Euler angles, here a yaw of 2 degrees.
    EXPECT_THAT(RotateVector({0, 2, 0}, 90, 2), Near(Math::Euler({0, 2, 0}) * Vector3(-2, 0, 0)));
    EXPECT_THAT([] { RotateVector({}, 0, 3); }, ThrowsMessage<std::out_of_range>(StrEq("Invalid Vector3 index!")));
    EXPECT_THAT(Direction(Axis::Forward, Axis::Right), Near(-Axis::Forward));
    EXPECT_EQ(Direction(Axis::Up, Axis::Up), Vector3());
}

TEST(SegmentsTest, MeetAtTheirEndsButNeverWhenParallel) {
    EXPECT_EQ(LineSegmentsIntersection({0, 0}, {2, 0}, {1, -1}, {1, 1}), Vector2(1, 0));
    // The segments touch at their ends, which counts. Heights are dropped, and the y of the result
    // holds z.
    EXPECT_EQ(LineSegmentsIntersectionXZ({0, 1, 0}, {2, 2, 0}, {2, 3, 0}, {2, 4, 1}), Vector2(2, 0));
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {2, 0}, {3, -1}, {3, 1}));
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {2, 0}, {1, 1}, {1, 2}));
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

TEST(SegmentsTest, FindTheNearestPoint) {
    EXPECT_THAT(PerpendicularFootPoint({}, {2, 0, 0}, {5, 1, 0}), Near(Vector3(5, 0, 0)));
    EXPECT_THAT(NearestPointOnLineSegment({}, {2, 0, 0}, {5, 1, 0}), Near(Vector3(2, 0, 0)));
    EXPECT_EQ(PerpendicularFootPoint(Axis::Up, Axis::Up, {}), Axis::Up);
    EXPECT_EQ(NearestPointOnLineSegment(Axis::Up, Axis::Up, {}), Axis::Up);
}

TEST(SegmentsTest, RaysCrossAxisPlanes) {
    EXPECT_THAT(TryGetPositionOnRay({{0, 10, -10}, {0, -3, 3}}, 1, 0), Optional(Near(Vector3())));
    // The plane lies behind this ray, and the point is still given: going back 10 in y also goes
    // back 10 in x.
    EXPECT_THAT(TryGetPositionOnRay({{0, 10, 0}, {1, 1, 0}}, 1, 0), Optional(Near(Vector3(-10, 0, 0))));
    // The height is compared exactly: origin plus direction times distance may miss 2.5 by
    // rounding, so the coordinate on the plane has to be the requested value itself.
    EXPECT_EQ(TryGetPositionOnRay({{0, 9.1f, 0}, {0.3f, -0.7f, 0}}, 1, 2.5f).value().y, 2.5f);
    EXPECT_FALSE(TryGetPositionOnRay({{0, 0, 0}, {0, -1, 0}}, 1, 0));
    EXPECT_FALSE(TryGetPositionOnRay({{0, 1, 0}, {1, 0, 0}}, 1, 0));
    EXPECT_THROW(TryGetPositionOnRay({}, -1, 0), std::out_of_range);
}

TEST(PathsTest, WalksADistanceInEitherDirection) {
    const std::vector<Vector2> path{{0, 0}, {1, 0}, {1, 1}};
    struct Case {
        float distance;
        bool isReversed;
        PathPosition<Vector2> expected;
    };
    // The path is 2 long. Walking back, segmentIndex names the point the segment is entered from,
    // so 0.5 from the end gives 2. Past either end the walk stops at the final point and isOnPath
    // is false.
    for (const auto& [distance, isReversed, expected] : {Case{1.5f, false, {{1, 0.5f}, 1, true}},
                                                         {1.5f, true, {{0.5f, 0}, 1, true}},
                                                         {0.5f, true, {{1, 0.5f}, 2, true}},
                                                         {5, false, {{1, 1}, 1, false}},
                                                         {5, true, {{0, 0}, 0, false}}}) {
        SCOPED_TRACE(testing::Message() << distance << " " << isReversed);
        const auto found = TryGetPositionAtDistance(path, distance, isReversed);
        EXPECT_EQ(found.position, expected.position);
        EXPECT_EQ(found.segmentIndex, expected.segmentIndex);
        EXPECT_EQ(found.isOnPath, expected.isOnPath);
    }
    EXPECT_EQ(TryGetPositionAtDistance(std::span(path).first(1), 0, false).segmentIndex, -1);
}

TEST(PathsTest, MeasuresAPath) {
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    EXPECT_THAT(GetTotalLength(path).distances, ElementsAre(1, 3));
    EXPECT_THAT(GetTotalLength(path, 1, 10).distancesFromStart, ElementsAre(13));
    EXPECT_THAT(GetIndex(path, 1), testing::FieldsAre(1, 0));
    // The path is 4 long, so a distance of 6 stops at the last point with 2 left over.
    EXPECT_THAT(GetIndex(path, 6), testing::FieldsAre(2, 2));
    EXPECT_THAT(GetPointOfProgress(path, 0.5f), Near(Vector3(1, 1, 0)));
    EXPECT_THAT(GetPointOnPath(path, {2, 2, 0}), testing::FieldsAre(Vector3(1, 2, 0), 0.75f));
    EXPECT_THROW(GetPointOfProgress({}, 0), std::out_of_range);
    EXPECT_THROW(GetTotalLength(path, -1), std::out_of_range);
}

TEST(PathsTest, APathOfNoLengthGivesItsPoint) {
    const Vector3 point{1, 2, 3};
    // The total length is 0 here, so progress cannot be found by dividing by it.
    for (const std::vector<Vector3>& path : {std::vector{point}, {point, point}}) {
        EXPECT_EQ(GetPointOfProgress(path, 0.5f), point);
        EXPECT_THAT(GetPointOnPath(path, {}), testing::FieldsAre(point, 0));
    }
    EXPECT_EQ(GetPositionAtDistance(std::vector{point, point, Vector3()}, 0, false).position, point);
}

TEST(PathsTest, CirclesRunClockwise) {
    const auto at = [](float x, float y) { return testing::ResultOf(ToV3XZ, Near({x, 0, y})); };
    // Four points span the full turn with both ends included, 360 / 3 = 120 degrees apart, so the
    // last falls on the first.
    EXPECT_THAT(GetPositionOnCircle(4, 0, 1), ElementsAre(at(1, 0), at(-0.5f, -0.866f), at(-0.5f, 0.866f), at(1, 0)));
    EXPECT_THAT(GetPositionOnCircle(1, 0.25f, 1), ElementsAre(at(0, -1)));
    EXPECT_THAT(GetPositionOnCircle(-1, 0, 1), ElementsAre());
}

TEST(BoundsTest, HoldsBoxesRectanglesAndTurnedBoxes) {
    EXPECT_EQ(GetBounds(std::vector<Bounds>{{{}, Vector3(2)}, {{4, 0, 0}, Vector3(2)}}),
              (Bounds{{2, 0, 0}, {6, 2, 2}}));
    EXPECT_EQ(GetBounds(std::vector<Vector3>()), (Bounds{Vector3(-Math::Infinity), Vector3(-Math::Infinity)}));
    const std::vector<Rect> rects{{{1, 1}, {1, 1}}, {{2, 2}, {1, 1}}};
    EXPECT_EQ(GetBounds(rects), (Bounds{{2, 2, 0}, {2, 2, 0}}));
    EXPECT_EQ(EncapsulateAll(rects), (Rect{{1, 1}, {2, 2}}));
    EXPECT_EQ(GetMaxSizeToFitInsideVector2({{}, {2, 1}}, {{}, {4, 4}}), Vector2(4, 2));

    const Bounds box{{5, 0, 0}, {2, 4, 6}};
    // Corner numbers wrap at 8: 13 is taken as 5, the corner with low x, high y and low z.
    EXPECT_EQ(GetCorner(box, 8 + 5), Vector3(4, 2, -3));
    const Bounds turned = Rotate(box, Math::Euler({0, 90, 0}));
    EXPECT_THAT(turned.center, Near(box.center));
    EXPECT_THAT(turned.size, Near(Vector3(6, 4, 2)));
}

TEST(BoundsTest, KeepsABoxInsideAnotherOnXAndY) {
    const Bounds target{{}, Vector3(8)};
    // The target reaches 4 to each side, so a box of half size 1 is pushed to 3. z is left alone.
    EXPECT_EQ(EnsureInsideBounds({{10, -9, 50}, Vector3(2)}, target).center, Vector3(3, -3, 50));
    // A box too wide to fit is lined up with the low side: 6 - 10 = -4.
    EXPECT_EQ(EnsureInsideBounds({{}, {20, 2, 2}}, target).center, Vector3(6, 0, 0));
}

} // namespace Utils
