/*
 * Checks drawing on a board with fingers: pointer hits become points of a stroke, which has a
 * visible line and a 2D collider. The fixture spawns a camera, a board and a parent for the lines,
 * and offers two ways in, real finger input through screen pixels or direct calls to the maker.
 * The tests then shorten, reverse and delete strokes, drop a ball on one and compare a rendered
 * picture. A stroke keeps its original points apart from the line shown, and shortening relies on
 * that.
 */
#include "behaviours/doodle/doodle_collider_2d_maker.h"
#include "behaviours_test.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "support/finger.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using Testing::Finger;
using Testing::Near;

/// A board of 10 x 10 units facing a camera that shows 96 pixels a unit, with the board's centre at the screen's.
constexpr std::string_view Board = R"({"children": [
    {"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {"isOrthographic": true, "orthographicSize": 5,
        "backgroundColor": "#fdf6e3"}, "PhysicsRaycaster": {}}},
    {"name": "Board", "components": {"BoxCollider": {"size": [10, 10, 0.1]}, "DoodleCollider2DMaker": {
        "_linePrefab": "@Test/Line", "_lineParent": "Lines", "_lineColliderEdgeRadius": 0.1}}},
    {"name": "Lines"}]})";

// The base is a parameter so that the same scene serves both the plain and the drawing engine.
// Because of this, inherited members need "this->" and the nested template call needs the word
// "template".
template <class Base>
class DoodleFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->WriteContent("Test/Line.json", R"({"components": {"LineRenderer": {"width": 0.16,
            "gradient": ["#e8590c", "#d6336c"]}}})");
        maker = this->Spawn(Board)->template FindInChildren<DoodleCollider2DMaker>();
        this->RunFrames(1);
    }

    /// Where the camera shows a point of the board.
    static Vector2 Pixel(const Vector2& point) { return Vector2(Camera::Main()->WorldToScreenPoint({point, 0})); }

    /// A stroke drawn by hand through the points.
    std::shared_ptr<DoodleDrawnMesh> Drawn(std::initializer_list<Vector2> points) {
        // Pointer 9 is not used by the fingers here, so a stroke made by direct calls cannot mix
        // with one drawn by touch. Once ended, it is the last one in touched().
        maker->BeginPoint(9);
        for (const Vector2& point : points) maker->AddPoint(9, {point, 0});
        maker->EndPoint(9);
        return maker->touched().back();
    }

    Ref<DoodleCollider2DMaker> maker;
};

using DoodleTest = DoodleFixture<BehavioursTest>;
using DoodlePictureTest = DoodleFixture<BehavioursPictureTest>;

TEST_F(DoodleTest, EachPointerDrawsItsOwnStrokeThroughItsHits) {
    std::vector<int> begun;
    std::vector<std::pair<int, size_t>> ended;
    maker->onBeginPoint().Add([&](int id) { begun.push_back(id); });
    maker->onEndPoint().Add([&](int id, DoodleDrawnMesh& stroke) { ended.emplace_back(id, stroke.points().size()); });
    Finger first(0);
    Finger second(1);
    first.Press(Pixel({-3, 0}));
    second.Press(Pixel({3, 0}));
    for (int step = 1; step <= 3; ++step) {
        first.Move(Pixel({-3, static_cast<float>(step)}));
        second.Move(Pixel({3, -static_cast<float>(step)}));
    }
    EXPECT_THAT(begun, testing::ElementsAre(0, 1));
    const Ref<LineRenderer> line = maker->GetDrawingLine(0);
    ASSERT_TRUE(line);
    // No pointer 5 is drawing, so there is no line for it. Pointer 0 is in the middle of a stroke,
    // and a second begin for it is refused.
    EXPECT_FALSE(maker->GetDrawingLine(5));
    EXPECT_FALSE(maker->BeginPoint(0));
    first.Release();
    second.Release();

    // The press, the start of the drag, three moves and the end.
    EXPECT_EQ(line->positions.size(), 6u);
    // The points lie on the board's front face: the collider is 0.1 thick around z = 0, and the
    // camera looks from z = -10, so hits land at -0.05.
    EXPECT_THAT(line->positions.front(), Near({-3, 0, -0.05f}, 0.02f));
    EXPECT_THAT(line->positions.back(), Near({-3, 3, -0.05f}, 0.02f));
    EXPECT_THAT(ended, testing::ElementsAre(std::pair(0, 6u), std::pair(1, 6u)));
    EXPECT_FALSE(maker->GetDrawingLine(0));
    EXPECT_EQ(maker->transform().parent()->FindChild("Lines")->childCount(), 2);
}

TEST_F(DoodleTest, AStrokeShortensFromItsEndMeasuredOnTheWholeStroke) {
    // The repeated point makes a segment of no length, which must not upset the measuring. The
    // whole stroke is 4 long.
    const auto stroke = Drawn({{0, 0}, {2, 0}, {2, 0}, {4, 0}});
    struct Case {
        float distance;
        bool isGone;
        Vector2 end;
        size_t kept;
    };
    // Distances are taken from the full stroke and do not add up: 1 ends it at x = 3, and 3 then
    // at x = 1 with two points left. 5 exceeds the length, so the call answers true and leaves the
    // line as it was. 0.5 brings the end back to 3.5, and -1 restores the full stroke.
    for (const auto& [distance, isGone, end, kept] :
         {Case{1, false, {3, 0}, 4}, Case{3, false, {1, 0}, 2}, Case{5, true, {1, 0}, 2},
          Case{0.5f, false, {3.5f, 0}, 4}, Case{-1, false, {4, 0}, 4}}) {
        SCOPED_TRACE(distance);
        EXPECT_EQ(stroke->Disappear(distance), isGone);
        ASSERT_EQ(stroke->line()->positions.size(), kept);
        EXPECT_THAT(stroke->line()->positions.back(), Near({end, 0}));
        EXPECT_THAT(Vector3(stroke->collider()->points.back(), 0), Near({end, 0}));
        EXPECT_EQ(stroke->points().size(), 4u);
    }
    // A single point has no length, so the smallest distance already uses it up.
    EXPECT_TRUE(Drawn({{1, 1}})->Disappear(0.1f));
}

TEST_F(DoodleTest, AReversedStrokeKeepsItsPathAndLiesFlat) {
    const auto stroke = Drawn({{0, 0}, {1, 2}, {3, 2}});
    // The raised point shows that Reverse rebuilds the line flat at z = 0 instead of just swapping
    // its entries.
    stroke->line()->positions[1].z = 4;
    stroke->Reverse();
    EXPECT_THAT(stroke->points(), testing::ElementsAre(Vector2(3, 2), Vector2(1, 2), Vector2(0, 0)));
    EXPECT_THAT(stroke->collider()->points, testing::ElementsAre(Vector2(3, 2), Vector2(1, 2), Vector2(0, 0)));
    EXPECT_THAT(stroke->line()->positions, testing::ElementsAre(Vector3(3, 2, 0), Vector3(1, 2, 0), Vector3(0, 0, 0)));
    // The end is now at (0, 0), and shortening runs from there towards (1, 2). One unit along that
    // direction is (1, 2) / √5, or about (0.4472, 0.8944).
    EXPECT_FALSE(stroke->Disappear(1));
    EXPECT_THAT(stroke->line()->positions.back(), Near({0.4472f, 0.8944f, 0}));
}

TEST_F(DoodleTest, DeletedStrokesAreGoneAndIgnoreLaterCalls) {
    const auto stroke = Drawn({{0, 0}, {4, 0}});
    // This stroke is still being drawn when the others are deleted. DeleteAll takes the finished
    // ones and leaves pointer 3 its line.
    maker->BeginPoint(3);
    maker->DeleteAll();
    RunFrames(1);
    EXPECT_FALSE(stroke->line());
    EXPECT_TRUE(maker->touched().empty());
    EXPECT_TRUE(maker->GetDrawingLine(3));
    // The test still holds the stroke although its line is gone, so later calls must do nothing.
    // Disappear answers that it is gone, and the point (5, 5) is not added.
    stroke->AddPoint({5, 5, 0});
    stroke->Reverse();
    EXPECT_TRUE(stroke->Disappear(1));
    stroke->SetColliderRadius(1);
    stroke->Delete();
    EXPECT_EQ(stroke->points().size(), 2u);
}

TEST_F(DoodleTest, ABallComesToRestOnADrawnLine) {
    // The line is a shallow valley with its lowest point at x = 0, which keeps the ball from
    // rolling away.
    Drawn({{-3, -1}, {0, -1.5f}, {3, -1}});
    const auto ball = Spawn<Body2D>(R"({"position": [0, 2, 0], "components": {"Body2D": {},
        "CircleCollider2D": {"radius": 0.25}}})");
    RunFor(2);
    EXPECT_NEAR(ball->transform().position().x, 0, 0.2f);
    // The ball's centre rests above the line by the collider's edge radius and its own: -1.5 + 0.1
    // + 0.25 = -1.15. The tolerance also covers the slight lift from touching both slopes.
    EXPECT_NEAR(ball->transform().position().y, -1.5f + 0.1f + 0.25f, 0.1f);
}

TEST_F(DoodlePictureTest, ADrawnLineShowsWhereTheFingerWent) {
    Finger finger;
    const std::vector<Vector2> wave{{-2.45f, 0}, {-1.4f, 1.5f}, {-0.35f, 0}, {0.7f, -1.5f}, {1.75f, 0}, {2.45f, 1}};
    finger.Press(Pixel(wave.front()));
    for (size_t i = 1; i < wave.size(); ++i) {
        // Each of the five segments is drawn in four moves, so that the finger passes along it
        // instead of jumping between corners.
        for (int step = 1; step <= 4; ++step) {
            finger.Move(Pixel(glm::mix(wave[i - 1], wave[i], static_cast<float>(step) / 4)));
        }
    }
    finger.Release();
    const Bitmap picture = Shoot();
    const auto at = [&](const Vector2& point) {
        const Vector2 pixel = Pixel(point);
        return picture.At(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y));
    };
    // Two samples are corners of the wave, and the third is the middle of the segment from (-1.4,
    // 1.5) to (-0.35, 0).
    for (const Vector2& point : {Vector2(-1.4f, 1.5f), Vector2(0.7f, -1.5f), Vector2(-0.875f, 0.75f)}) {
        const Color32 seen = at(point);
        // The line runs from orange to pink, with red from 232 to 214 and green from 89 to 51. The
        // background's red is high as well, so it is the limit on green that tells them apart.
        EXPECT_GT(seen.r, 180);
        EXPECT_LT(seen.g, 140);
    }
    // The wave reaches no higher than 1.5, so at y = 3 the picture must show the camera's
    // background.
    EXPECT_THAT(at({0, 3}), Testing::LooksLike(Color32(Color::FromBytes(0xfd, 0xf6, 0xe3)), 6));
}

} // namespace
} // namespace Quillmoor
