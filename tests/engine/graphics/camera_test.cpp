/*
 * These tests check where a camera places points, rays and boxes, how long debug lines last, and
 * which links may be opened. The camera's expected numbers follow from the test screen of 540 ×
 * 960 pixels and from lenses that see 20 units of height at a depth of 10.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/debug_lines.h"
#include "engine/graphics/system_info.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::Near;
using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldViewportScreenAndRays) {
    // Both look along +x, so -z is to their right, and both see 20 units of height at a depth of 10.
    for (const char* lens : {R"("fieldOfView": 90)", R"("isOrthographic": true, "orthographicSize": 10)"}) {
        SCOPED_TRACE(lens);
        const auto camera = Spawn<Camera>(fmt::format(
            R"({{"position": [1, 2, 3], "rotation": [0, 90, 0], "components": {{"Camera": {{{}}}}}}})", lens));
        // From the camera the point is 10 ahead, 5 up and 1 to the right. At 960 / 20 = 48 pixels
        // a unit that is 270 + 48 across and 480 + 5 · 48 = 720 up.
        const Vector3 point(11, 7, 2), pixel(270 + 48, 720, 10);
        EXPECT_THAT(camera->WorldToScreenPoint(point), Near(pixel, 0.01f));
        EXPECT_THAT(camera->ScreenToWorldPoint(pixel), Near(point));
        EXPECT_THAT(camera->ViewportToWorldPoint({0.5f, 1, 10}), Near({11, 12, 3}));
        // A point behind the camera has a negative depth.
        EXPECT_LT(camera->WorldToViewportPoint({-5, 2, 3}).z, 0);

        const Ray ray = camera->ScreenPointToRay(pixel);
        // The ray starts 0.3 ahead of the camera, which stands at x = 1.
        EXPECT_NEAR(ray.origin.x, 1.3f, 1e-4f);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), Near(point));

        const Frustum frustum = camera->frustum();
        // The view ends at y = 12 at this depth. A box one unit high reaches down to 11.9 from
        // 12.4, but only to 12.1 from 12.6.
        EXPECT_TRUE(frustum.Intersects({{11, 12.4f, 3}, {0, 1, 1}}));
        EXPECT_FALSE(frustum.Intersects({{11, 12.6f, 3}, {0, 1, 1}}));
        EXPECT_FALSE(frustum.Intersects({{-1, 2, 3}, Vector3(1)}));
    }
}

TEST_F(CameraTest, AShapeNarrowerThanItsMinimumKeepsTheWidthAndSeesMoreHeight) {
    // The screen is 540 × 960. At a depth of 10, a 90° lens sees 20 units of height.
    struct Case {
        float minAspect;
        Vector2 halfSeen;
    };
    // The screen's shape is 0.5625, so minimums of 0 and 0.5 change nothing. With a minimum of 1
    // the half width stays 10, and the half height grows to 10 / 0.5625, about 17.8.
    for (const auto& [minAspect, halfSeen] :
         {Case{0, {10 * 0.5625f, 10}}, Case{0.5f, {10 * 0.5625f, 10}}, Case{1, {10, 10 / 0.5625f}}}) {
        SCOPED_TRACE(minAspect);
        const auto camera = Spawn<Camera>(
            fmt::format(R"({{"components": {{"Camera": {{"fieldOfView": 90, "minAspect": {}}}}}}})", minAspect));
        EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 10}), Near({halfSeen, 10}, 1e-3f));
    }
}

using DebugLinesTest = Testing::EngineTest;

TEST_F(DebugLinesTest, GizmosLastAFrameAndTimedLinesTheirDuration) {
    auto& debug = Shared<DebugLines>();
    debug.DrawGizmoCube({}, Vector3(1));
    debug.Draw({}, Axis::Up, Colors::Red, 1);
    // Twelve edges of the cube and the one timed line.
    EXPECT_EQ(debug.lines().size(), 13u);
    RunFor(0.9f);
    EXPECT_EQ(debug.lines().size(), 1u);
    RunFor(0.2f);
    EXPECT_TRUE(debug.lines().empty());
}

using SystemInfoTest = Testing::EngineTest;

TEST_F(SystemInfoTest, OpensOnlyLinks) {
    // A file, an option, a path and a link with a line break: each gives one warning and no more.
    for (const char* refused : {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb"})
        SystemInfo::OpenLink(refused);
    SystemInfo::OpenLink("https://example.com/?a=1&b=$(2)");
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 4u);
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains(testing::HasSubstr("example.com")));
}

} // namespace
} // namespace Engine
