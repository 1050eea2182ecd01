#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that knows how large its object's content is.
class ISizeSource {
public:
    virtual ~ISizeSource() = default;
    /// Axis 0 is the width. The height is asked for once the width is settled.
    virtual float PreferredSize(int axis) = 0;
};

/// Layout runs at the end of a frame, and only where something has changed.
namespace Layout {

/// Notes that the rectangle's size or content has changed.
void Invalidate(RectTransform& rect);
/// Fits and arranges the rectangle, and the groups nested in it, at once.
void Rebuild(RectTransform& rect);
/// Rebuilds all that has been invalidated.
void Settle();

} // namespace Layout

/// Sizes its rectangle to the layout group on its object or, without one, to its label or image.
class SizeFitter final : public Component {
public:
    static void Describe(Fields<SizeFitter>& fields);

    void Fit(int axis);

private:
    void OnEnable() override;

    bool _fitsWidth = true;
    bool _fitsHeight = true;
    Vector2 _minSize;
};

/// Places the active child rectangles of its object, whose anchors it takes over.
class LayoutGroup : public Component, public ISizeSource {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    const Insets& padding() const { return _padding; }
    void SetPadding(const Insets& padding);
    void Rebuild() { Layout::Rebuild(rectTransform()); }

    /// The children that it arranges, gathered anew.
    const std::vector<RectTransform*>& CollectItems();
    /// Places the items last collected.
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override;

    const std::vector<RectTransform*>& items() const { return _items; }
    /// The room within the padding.
    float Room(int axis) const;
    /// Where content of that length starts, from the left or the top.
    float Start(int axis, float length) const;
    static void PlaceItem(RectTransform& item, int axis, float start, float length);

private:
    Insets _padding;
    Alignment _alignment = Alignment::Center;
    std::vector<RectTransform*> _items;
};

} // namespace Engine
