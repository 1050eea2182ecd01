/*
 * Tests the current touches against the four corner areas and keeps no state, so callers time the
 * hold themselves.
 */
#include "behaviours/diagnostics/four_corners.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace Quillmoor {
using namespace Engine;

bool AreFourCornersHeld() {
    const auto touches = Input::touches();
    // Exactly four touches and areas that do not overlap mean one finger for each corner.
    if (touches.size() != 4) return false;

    // On a 1920 by 1080 screen, low is (480, 270) and high is (1440, 810).
    const Vector2 low = Screen::size() / 4;
    const Vector2 high = Vector2(Screen::size()) - low;
    const auto isHeld = [&](bool isLeft, bool isBottom) {
        return std::ranges::any_of(touches, [&](const Touch& touch) {
            const Vector2 at = touch.position;
            return (isLeft ? at.x <= low.x : at.x >= high.x) && (isBottom ? at.y <= low.y : at.y >= high.y);
        });
    };
    return isHeld(true, true) && isHeld(true, false) && isHeld(false, true) && isHeld(false, false);
}

} // namespace Quillmoor
