/*
 * Queues changed layouts and rebuilds them. A change is traced up to the outermost rectangle that
 * depends on it, which waits in a shared list until `Settle` reaches it. A rebuild treats the
 * width and then the height, each time fitting sizes from the innermost items outwards and then
 * placing items from the outermost group inwards. The group functions turn alignment and padding
 * into anchors and positions.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/ui/find_running.h"

namespace Engine {
namespace {

struct Pending {
    std::vector<Ref<RectTransform>> roots;
    /// What is being rebuilt does not invalidate itself.
    const RectTransform* current = nullptr;
};

/// The outermost rectangle whose layout depends on this one.
RectTransform& RootOf(RectTransform& rect) {
    // The climb goes one object at a time and stops at the first parent without a running group.
    const Ref<Transform> parent = rect.transform().parent();
    const auto* group = parent && !rect.ignoresLayout() ? FindRunning<LayoutGroup>(*parent) : nullptr;
    return group ? RootOf(group->rectTransform()) : rect;
}

// Items go first, because a group's preferred size is worked out from theirs. The walk also
// refreshes the item lists that `PreferredSize` reads.
void FitUpward(RectTransform& rect, int axis) {
    if (auto* group = FindRunning<LayoutGroup>(rect)) {
        for (RectTransform* item : group->CollectItems()) FitUpward(*item, axis);
    }
    if (auto* fitter = FindRunning<SizeFitter>(rect)) fitter->Fit(axis);
}

// The group goes first: a nested group divides up the size that it has just been given.
void ArrangeDownward(RectTransform& rect, int axis) {
    auto* group = FindRunning<LayoutGroup>(rect);
    if (!group) return;
    const std::vector<RectTransform*>& items = group->CollectItems();
    group->Arrange(axis);
    for (RectTransform* item : items) ArrangeDownward(*item, axis);
}

} // namespace

void Layout::Invalidate(RectTransform& rect) {
    RectTransform& root = RootOf(rect);
    if (!FindRunning<LayoutGroup>(root) && !FindRunning<SizeFitter>(root)) return;
    Pending& pending = Shared<Pending>();
    if (&root == pending.current || std::ranges::find(pending.roots, Ref(root)) != pending.roots.end()) return;
    pending.roots.emplace_back(root);
}

void Layout::Rebuild(RectTransform& rect) {
    Pending& pending = Shared<Pending>();
    const RectTransform* outer = std::exchange(pending.current, &rect);
    Guard([&] {
        for (const int axis : {0, 1}) {
            FitUpward(rect, axis);
            ArrangeDownward(rect, axis);
        }
    });
    pending.current = outer;
}

void Layout::Settle() {
    auto& roots = Shared<Pending>().roots;
    // A rebuild invalidates only what lies below its root, so this ends.
    for (size_t i = 0; i < roots.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The entry is emptied first, so the same root can be queued again later in the pass.
        // Indexing survives the list growing during a rebuild.
        if (const auto root = std::exchange(roots[i], nullptr)) Rebuild(*root);
    }
    roots.clear();
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::_fitsWidth);
    fields.Add("height", &SizeFitter::_fitsHeight);
    fields.Add("minSize", &SizeFitter::_minSize);
}

void SizeFitter::Fit(int axis) {
    if (!(axis == 0 ? _fitsWidth : _fitsHeight)) return;
    ISizeSource* source = FindRunning<LayoutGroup>(*this);
    if (!source) source = Find<ISizeSource>().get();
    if (!source) return;

    // A fitted side no longer stretches with the parent.
    RectTransform& rect = RectTransform::Of(gameObject());
    Vector2 min = rect.anchorMin();
    Vector2 max = rect.anchorMax();
    // Both anchors meet at the pivot's share of their span: 0 and 1 with a pivot of 0.5 both
    // become 0.5.
    min[axis] = max[axis] = Math::LerpUnclamped(min[axis], max[axis], rect.pivot()[axis]);
    rect.SetAnchors(min, max);
    rect.SetSize(axis, std::max(source->PreferredSize(axis), _minSize[axis]));
}

void SizeFitter::OnEnable() { Layout::Invalidate(RectTransform::Of(gameObject())); }

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding);
    fields.Add("align", &LayoutGroup::_alignment);
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    Layout::Invalidate(rectTransform());
}

const std::vector<RectTransform*>& LayoutGroup::CollectItems() {
    _items.clear();
    for (const Transform* child : transform().children()) {
        auto* item = FindRunning<RectTransform>(*child);
        if (item && !item->ignoresLayout()) _items.push_back(item);
    }
    return _items;
}

void LayoutGroup::OnEnable() { Layout::Invalidate(rectTransform()); }

float LayoutGroup::Room(int axis) const { return (rectTransform().size() - _padding.total())[axis]; }

float LayoutGroup::Start(int axis, float length) const {
    const Vector2 point = PointOf(_alignment);
    // A room of 300 and a length of 100 leave 200 spare; centred after a left padding of 10,
    // content starts at 110. Content that is too long makes the spare negative.
    const float spare = Room(axis) - length;
    return axis == 0 ? _padding.left + spare * point.x : _padding.top + spare * (1 - point.y);
}

void LayoutGroup::PlaceItem(RectTransform& item, int axis, float start, float length) {
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSize(axis, length);
    Vector2 position = item.anchoredPosition();
    // Measured from the parent's top left, with y up. With start 20, length 50 and pivot 0.5, x is
    // 45 and y is -45.
    position[axis] = (axis == 0 ? start : -start - length) + length * item.pivot()[axis];
    item.SetAnchoredPosition(position);
}

} // namespace Engine
