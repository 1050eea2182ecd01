/*
 * Measures and places the items of rows, columns and grids. The groups read the list last gathered
 * by `CollectItems`, so that call has to come first. Each axis is a separate call, width before
 * height, since a grid may take its column count from the width.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &LineLayout::_spacing);
    fields.Add("fillWidth", &LineLayout::_fillsWidth);
    fields.Add("fillHeight", &LineLayout::_fillsHeight);
}

float LineLayout::PreferredSize(int axis) { return ContentSize(axis) + padding().total()[axis]; }

void LineLayout::Arrange(int axis) {
    const bool fills = axis == 0 ? _fillsWidth : _fillsHeight;
    const float room = Room(axis);
    float next = Start(axis, fills ? room : ContentSize(axis));
    for (RectTransform* item : items()) {
        // Three items with spacing 10 in a room of 320 get (320 - 20) / 3 = 100 each.
        const float share = axis == _axis ? (room - Gaps()) / static_cast<float>(items().size()) : room;
        const float length = fills ? std::max(share, 0.0f) : item->sizeDelta()[axis];
        PlaceItem(*item, axis, axis == _axis ? next : Start(axis, length), length);
        next += length + _spacing;
    }
}

float LineLayout::Gaps() const { return items().empty() ? 0 : _spacing * static_cast<float>(items().size() - 1); }

float LineLayout::ContentSize(int axis) const {
    float size = axis == _axis ? Gaps() : 0;
    for (const RectTransform* item : items()) {
        // `sizeDelta` is an item's full size only once its anchors meet in a point, as `PlaceItem`
        // leaves them.
        const float length = item->sizeDelta()[axis];
        size = axis == _axis ? size + length : std::max(size, length);
    }
    return size;
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayout::_cellSize);
    fields.Add("spacing", &GridLayout::_spacing);
    fields.Add("columns", &GridLayout::_columns);
}

void GridLayout::Arrange(int axis) {
    const int columns = ColumnCount();
    const float start = Start(axis, ContentSize(axis));
    for (int i = 0; i < std::ssize(items()); ++i) {
        const auto cell = static_cast<float>(axis == 0 ? i % columns : i / columns);
        PlaceItem(*items()[i], axis, start + cell * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const {
    constexpr float Tolerance = 0.01f;
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 + 10 over 100 +
    // 10 gives 3. The tolerance keeps a rounding error from costing the last column.
    const int fitting = Math::FloorToInt((Room(0) + _spacing.x + Tolerance) / (_cellSize.x + _spacing.x));
    // At least one column, even without items, because callers divide by the count.
    return std::max(1, std::min(_columns > 0 ? _columns : fitting, static_cast<int>(items().size())));
}

float GridLayout::ContentSize(int axis) const {
    if (items().empty()) return 0;
    const int columns = ColumnCount();
    // Rounded up: 7 items in 3 columns take 3 rows.
    const int cells = axis == 0 ? columns : (static_cast<int>(items().size()) + columns - 1) / columns;
    return static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis];
}

} // namespace Engine
