#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"

/// Buttons for debugging tools, which exist only in the frames in which they are asked for, over everything else.
namespace Engine::Immediate {

struct ButtonStyle {
    /// In pixels.
    int fontSize = 24;
    Color color{0.15f, 0.15f, 0.2f, 0.85f};
    Color textColor = Colors::White;
};

/// Call it in every frame, from a per-frame or late call. `area` is in pixels from the screen's top left. True in the
/// frame in which it is clicked.
bool Button(const Rect& area, std::string_view label, const ButtonStyle& style = {});

/// Hides the buttons that this frame did not ask for; the runtime calls it.
void EndFrame();

} // namespace Engine::Immediate
