/*
 * Places buttons by cell, working out cell and font size from the current screen at each draw, so
 * a resized or turned screen needs no new setup.
 */
#include "behaviours/diagnostics/im_grid.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "utils/cells.h"

namespace Quillmoor {
using namespace Engine;

IMGrid& IMGrid::SetSize(int width, int height) {
    _width = width;
    _height = height;
    return *this;
}

IMGrid& IMGrid::SetFontSize(float size) {
    _fontSize = size;
    FitStyleToScreen();
    return *this;
}

void IMGrid::Init() {
    if (!_style) _style.emplace();
}

IMGrid& IMGrid::Foreach(const ForeachDelegate& callback) {
    Utils::Foreach(Vector2Int(_width, _height), callback);
    return *this;
}

bool IMGrid::Button(int x, int y, std::string_view label) {
    const Immediate::ButtonStyle& style = FitStyleToScreen();
    // In a 4 by 5 grid on an 800 by 1000 screen a cell is 200 by 200, so column 2, row 1 starts at
    // (400, 200).
    const Vector2 cellSize(_gridWidth(), _gridHeight());
    return Immediate::Button({cellSize * Vector2(x, y), cellSize}, label, style);
}

IMGrid& IMGrid::Button(int x, int y, std::string_view label, const std::function<void()>& onClick) {
    // The button is drawn first, so it shows even with an empty callback.
    if (Button(x, y, label) && onClick) onClick();
    return *this;
}

float IMGrid::_gridWidth() const { return static_cast<float>(Screen::width()) / static_cast<float>(_width); }

float IMGrid::_gridHeight() const { return static_cast<float>(Screen::height()) / static_cast<float>(_height); }

Immediate::ButtonStyle& IMGrid::FitStyleToScreen() {
    Immediate::ButtonStyle& style = _style ? *_style : _style.emplace();
    // A share of 0.05 on a 1920 by 1080 screen gives 54, and the same when the screen is upright.
    style.fontSize = Math::ToInt(_fontSize * static_cast<float>(std::min(Screen::width(), Screen::height())));
    return style;
}

} // namespace Quillmoor
