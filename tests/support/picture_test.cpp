/*
 * Draws frames through a GL device on a display of fixed size, takes them as bitmaps and compares
 * colours within a tolerance.
 */
#include "support/picture_test.h"

#include <cstdlib>

#include "engine/graphics/graphics.h"
#include "platform/gl/gl_device.h"

namespace Testing {

using namespace Engine;

void PictureTest::Configure(Runtime& runtime) {
    runtime.Provide<IDisplay>(_display);
    runtime.Provide<IGraphicsDevice>(std::make_shared<Platform::GlDevice>());
}

Bitmap PictureTest::Shoot() {
    RunFrames(1);
    Bitmap picture = Shared<Graphics>().Capture();
    if (const char* folder = std::getenv("TARNWICK_PICTURES")) {
        const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The count goes up only when a picture is written: Cake1.png, then Cake2.png.
        picture.WritePng(fmt::format("{}/{}{}.png", folder, test, ++_shotCount));
    }
    return picture;
}

namespace {

// The tolerance is inclusive: with 3, a channel of 252 passes for 255 and 251 does not. Alpha
// counts too.
MATCHER_P2(IsAbout, expected, tolerance, "") {
    const auto isNear = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return isNear(arg.r, expected.r) && isNear(arg.g, expected.g) && isNear(arg.b, expected.b) &&
           isNear(arg.a, expected.a);
}

} // namespace

::testing::Matcher<Color32> LooksLike(Color32 expected, int tolerance) { return IsAbout(expected, tolerance); }

} // namespace Testing
