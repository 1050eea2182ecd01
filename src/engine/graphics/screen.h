#pragma once

#include "engine/math/vector.h"

namespace Engine {

struct DisplayMode {
    /// In pixels.
    Vector2Int size{540, 960};
    /// Dots per inch.
    float dpi = 160;
    float refreshRate = 60;
};

class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual DisplayMode mode() const = 0;
};

/// The display of a run without a window.
class FixedDisplay final : public IDisplay {
public:
    explicit FixedDisplay(DisplayMode mode = {}) : current(mode) {}
    DisplayMode mode() const override { return current; }

    DisplayMode current;
};

/// The window's inside. Its pixels count from the bottom left, and pointers and canvases use them whatever the render
/// size is. Without a display device it has the default mode.
namespace Screen {

Vector2Int size();
inline int width() { return size().x; }
inline int height() { return size().y; }
float dpi();
/// Frames per second.
float refreshRate();

/// The size at which cameras draw; at most the screen's.
Vector2Int renderSize();
/// Keeps its share of the screen when the window is resized later.
void SetRenderSize(Vector2Int size);

} // namespace Screen
} // namespace Engine
