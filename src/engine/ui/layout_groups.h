#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Items one after another, each at its own size unless told to fill.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float spacing() const { return _spacing; }

    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float Gaps() const;
    float ContentSize(int axis) const;

    int _axis;
    float _spacing = 0;
    /// Along the line the items share the room equally; across it each takes all.
    bool _fillsWidth = false;
    bool _fillsHeight = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, in rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    float PreferredSize(int axis) override { return ContentSize(axis) + padding().total()[axis]; }
    void Arrange(int axis) override;

private:
    int ColumnCount() const;
    float ContentSize(int axis) const;

    Vector2 _cellSize{100};
    Vector2 _spacing;
    /// With 0, as many as fit.
    int _columns = 0;
};

} // namespace Engine
