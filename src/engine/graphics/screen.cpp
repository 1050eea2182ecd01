/*
 * Answers from the display device and stores the render size as a share of the screen.
 */
#include "engine/graphics/screen.h"

#include "engine/core/shared.h"

namespace Engine::Screen {
namespace {

struct RenderShare {
    Vector2 ofScreen{1};
};

DisplayMode Mode() {
    const IDisplay* display = Device<IDisplay>();
    return display ? display->mode() : DisplayMode{};
}

} // namespace

Vector2Int size() { return Mode().size; }
float dpi() { return Mode().dpi; }
float refreshRate() { return Mode().refreshRate; }

Vector2Int renderSize() {
    // Rounds to whole pixels, at least 1 each way: half of 540 by 960 gives 270 by 480.
    return glm::max(Vector2Int(glm::round(Vector2(size()) * Shared<RenderShare>().ofScreen)), 1);
}

void SetRenderSize(Vector2Int wanted) {
    Shared<RenderShare>().ofScreen = glm::clamp(Vector2(wanted) / Vector2(size()), 0.0f, 1.0f);
}

} // namespace Engine::Screen
