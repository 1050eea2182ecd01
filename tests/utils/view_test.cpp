/*
 * Checks the helpers that translate between pointer positions, interface rectangles and the world.
 * The fixture supplies a camera at z = -10 with a 90 degree view, for which half the visible
 * height equals the depth, so expected points can be worked out in the head. MakeRect puts a
 * rectangle on a new overlay canvas of 1080 x 1920 units over the 540 x 960 screen. Results
 * therefore mix pixels, canvas units and world units, and lengths on the canvas halve on the way
 * to pixels.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "utils/cameras.h"
#include "utils/pointers.h"
#include "utils/rect_transforms.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::Optional;

namespace {

/// The screen is 540 x 960, and the camera sees 20 units of height at the origin.
class ViewHelpersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera =
            Spawn<Camera>(R"({"position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90, "nearClip": 1}}})");
    }

    /// On an overlay whose unit is half a pixel.
    RectTransform& MakeRect(const std::string& fields) {
        const auto canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {"RectTransform": )" +
                                  fields + R"(, "Image": {}}}]})");
        return *canvas->transform().child(0).Find<RectTransform>();
    }

    Ref<Camera> camera;
};

} // namespace

TEST_F(ViewHelpersTest, MeasuresAPointerInSharesOfTheScreen) {
    PointerEvent pointer;
    pointer.pressPosition = {135, 960};
    pointer.position = {270, 240};
    pointer.delta = {0, -120};
    EXPECT_EQ(CalcPressNormalizedPosition(pointer), Vector2(0.25f, 1));
    EXPECT_EQ(CalcNormalizedPosition(pointer), Vector2(0.5f, 0.25f));
    // Movement is the position's share less the press's share: 0.5 - 0.25 and 0.25 - 1.
    EXPECT_EQ(CalcNormalizedMovement(pointer), Vector2(0.25f, -0.75f));
    EXPECT_EQ(CalcDeltaNormalized(pointer), Vector2(0, -0.125f));
}

TEST_F(ViewHelpersTest, ADragFallsBackFromWhatIsHitToWhatWasPressed) {
    PointerEvent pointer;
    pointer.position = {270, 720};
    EXPECT_FALSE(TryGetWorldPositionFromPressCurrentRaycast(pointer, 2));
    // The axis index is checked even when nothing was hit or pressed.
    EXPECT_THROW(TryGetWorldPositionFromPressCurrentRaycast(pointer, 3), std::out_of_range);

    pointer.pressHit.object = Spawn(R"({"position": [0, 0, 10]})");
    pointer.pressCamera = camera;
    // The pressed object is 20 units deep, so half the view is 20 high. Pixel 720 is halfway from
    // the centre to the top, which gives y = 10.
    EXPECT_THAT(TryGetWorldPositionFromPressCurrentRaycast(pointer, 2), Optional(Near({0, 10, 10})));

    pointer.hit = {.object = Spawn(R"({"position": [9, 9, 4]})"), .worldPosition = {1, 2, 3}};
    // A current hit wins over the press, and its point takes the z of the object hit: 4 in place
    // of 3.
    EXPECT_EQ(TryGetWorldPositionFromPressCurrentRaycast(pointer, 2), Vector3(1, 2, 4));
}

TEST_F(ViewHelpersTest, FramesABox) {
    // At depth 16 half the height is 16 and half the width 16 * 540 / 960 = 9. The order is bottom
    // left, bottom right, top left, top right.
    EXPECT_THAT(GetFrustumCorners(*camera, 16),
                ElementsAre(Near({-9, -16, 6}), Near({9, -16, 6}), Near({-9, 16, 6}), Near({9, 16, 6})));
    for (const bool useVertical : {true, false}) {
        // The length framed is 4 in both rounds, and useVertical picks the side of the view it
        // fills by half. A point 2 from the centre then lies a quarter of the view out, at 0.75.
        AdjustDistanceToMatchRatio(*camera, {{0, 0, 2}, {1, 4, 1}}, 0.5f, useVertical);
        const Vector3 edge = camera->WorldToViewportPoint({2, 2, 2});
        EXPECT_NEAR(useVertical ? edge.y : edge.x, 0.75f, 1e-4f);
    }
}

TEST_F(ViewHelpersTest, GoesBetweenTheWorldAndTheInterface) {
    RectTransform& pin = MakeRect("{}");
    AttachOnCanvas(pin.transform(), {0, 5, 0});
    // World y = 5 at depth 10 is pixel 720, which is 240 pixels or 480 units above the centre.
    EXPECT_THAT(pin.transform().localPosition(), Near({0, 480, 0}));
    // The point lies on the near plane, at depth 1, where half the height is 1.
    EXPECT_THAT(ConvertToWorldPoint(camera, pin.Find<Image>()), Near({0, 0.5f, -9}));
    EXPECT_EQ(ConvertToCameraWorldPoint(nullptr, camera), Vector3());
    EXPECT_ANY_THROW(AttachOnCanvas(camera->transform(), {}));

    const auto sign =
        Spawn<Image>(R"({"position": [2, 0, 0], "components": {"Canvas": {"mode": "World"}, "Image": {}}})");
    EXPECT_THAT(ConvertToCameraWorldPoint(sign, camera), Near({0.2f, 0, -9}));
    // The 20 is depth along the view, twice that of the sign, so x doubles from 2 to 4.
    EXPECT_THAT(TryRectTransformToWorldPosition(*camera, sign->rectTransform(), 20), Near({4, 0, 10}));
}

TEST_F(ViewHelpersTest, RectanglesOverlapAndFillLikeAGauge) {
    const RectTransform& middle = MakeRect(R"({"size": 100})");
    EXPECT_EQ(GetWorldRect(middle), (Rect{{245, 455}, {50, 50}}));
    // These rectangles only share an edge, 100 units apart, which does not count. One unit closer
    // does.
    EXPECT_FALSE(Overlaps(middle, MakeRect(R"({"size": 100, "position": [100, 0]})")));
    EXPECT_TRUE(Overlaps(middle, MakeRect(R"({"size": 100, "position": [99, -99]})")));

    RectTransform& bar = MakeRect(R"({"anchor": "Stretch", "pivot": [0, 0.5], "position": [40, 0]})");
    for (const float share : {0.5f, 0.25f}) {
        SimpleHorizontalGauge(bar, share);
        // The full width is the canvas's 1080 less twice the bar's position of 40. It is not taken
        // from the present width, so the second share does not compound the first.
        EXPECT_FLOAT_EQ(bar.size().x, 1000 * share);
    }
    EXPECT_ANY_THROW(SimpleHorizontalGauge(*bar.parent(), 1));
}

TEST_F(ViewHelpersTest, BuildsWorldBoxesEvenFromAStretchedRectangle) {
    for (const char* fields : {R"({"size": 100})", R"({"anchor": "Stretch"})"}) {
        // Offset and size are halved into pixels, 270 + 20 / 2 = 280 and 480 - 20 / 2 = 470, and z
        // is dropped.
        EXPECT_EQ(CreateWorldBounds(MakeRect(fields), {20, -20, 9}, {8, 4, 9}), (Bounds{{280, 470, 0}, {4, 2, 0}}))
            << fields;
    }
    // Here 8 x 16 units come out as 2 x 4, and the centre shifts by half of that: 270 + 10 + 1 =
    // 281 and 480 + 2 = 482.
    EXPECT_EQ(ConvertRectTransformToLocalSpaceBounds(MakeRect("{}"), {20, 0}, {8, 16}),
              (Bounds{{281, 482, 0}, {2, 4, 0}}));
}

} // namespace Utils
