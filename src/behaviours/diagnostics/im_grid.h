#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/immediate.h"

namespace Quillmoor {

/// Lays immediate-mode buttons out on an even grid over the screen. Cells count from the top left.
class IMGrid {
public:
    using ForeachDelegate = std::function<void(int x, int y)>;

    /// In columns and rows. Without a size no button shows.
    IMGrid& SetSize(int width, int height);
    /// As a share of the screen's shorter side.
    IMGrid& SetFontSize(float size);
    void Init();

    /// Column by column.
    IMGrid& Foreach(const ForeachDelegate& callback);

    /// Call it in every frame in which the button is to show. True in the frame in which it is clicked.
    bool Button(int x, int y, std::string_view label);
    IMGrid& Button(int x, int y, std::string_view label, const std::function<void()>& onClick);

private:
    /// In pixels.
    float _gridWidth() const;
    float _gridHeight() const;
    Engine::Immediate::ButtonStyle& FitStyleToScreen();

    int _width = 0;
    int _height = 0;
    std::optional<Engine::Immediate::ButtonStyle> _style;
    float _fontSize = 0.05f;
};

} // namespace Quillmoor
