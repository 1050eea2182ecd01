#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "support/engine_test.h"

namespace Testing {

/// An engine that can draw, with no display. The test program must link `platform`.
class PictureTest : public EngineTest {
protected:
    void Configure(Engine::Runtime& runtime) override;

    /// 540 x 960 at first.
    void SetScreenSize(Engine::Vector2Int size) { _display->current.size = size; }
    /// Runs a frame and draws it. With TARNWICK_PICTURES set to a folder, it is also written there as a PNG, named
    /// after the test.
    Engine::Bitmap Shoot();

private:
    std::shared_ptr<Engine::FixedDisplay> _display = std::make_shared<Engine::FixedDisplay>();
    int _shotCount = 0;
};

/// `EXPECT_THAT(picture.At(x, y), LooksLike(Colors::Red))`: no channel is further off than that, of 255.
::testing::Matcher<Engine::Color32> LooksLike(Engine::Color32 expected, int tolerance = 3);

} // namespace Testing

namespace Engine {

inline void PrintTo(const Color32& color, std::ostream* stream) { *stream << '#' << color.ToColor().ToHex(); }

} // namespace Engine
