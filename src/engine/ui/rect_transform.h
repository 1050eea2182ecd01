#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Camera;
template <class T>
struct Codec;

/// The part of the parent's rectangle that a rectangle hangs from, from (0, 0) at its bottom left to (1, 1).
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};
};

/// An alignment, "Stretch", "StretchTop" (or Bottom, Left, Right), [x, y] or [minX, minY, maxX, maxY].
template <>
struct Codec<Anchors> {
    static void Read(Anchors& anchors, const Reader& reader);
};

/// An interface rectangle. Its pivot is at the origin of the object's transform, and either may be used to move it.
/// Its parent is the nearest rectangle above it.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The object's rectangle; one that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// In the transform's own space.
    Rect rect() const;
    Vector2 size() const;
    /// Keeps the anchors; axis 0 is the width and 1 the height.
    void SetSize(int axis, float length);
    void SetSize(const Vector2& size);

    /// The pivot's offset from the anchors.
    Vector2 anchoredPosition() const { return _position + (Vector2(transform().localPosition()) - _placedAt); }
    void SetAnchoredPosition(const Vector2& position);
    /// The size beyond what the anchors span.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& sizeDelta);

    /// Changing anchors or pivot keeps the anchored position and the size delta.
    Vector2 anchorMin() const { return _anchors.min; }
    Vector2 anchorMax() const { return _anchors.max; }
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetAnchorMin(const Vector2& min) { SetAnchors(min, _anchors.max); }
    void SetAnchorMax(const Vector2& max) { SetAnchors(_anchors.min, max); }
    Vector2 pivot() const { return _pivot.value_or((_anchors.min + _anchors.max) * 0.5f); }
    void SetPivot(const Vector2& pivot);

    /// The lower-left corner from the lower-left anchor, and the upper-right one from the upper-right anchor.
    Vector2 offsetMin() const { return anchoredPosition() - _sizeDelta * pivot(); }
    Vector2 offsetMax() const { return offsetMin() + _sizeDelta; }

    Ref<RectTransform> parent() const;
    /// A layout group leaves it where it is.
    bool ignoresLayout() const { return _ignoresLayout; }

    /// Where a screen point meets the rectangle's plane, in its own space. `camera` is empty for an overlay canvas.
    /// Nothing when the plane is seen edge on, lies behind the camera or is scaled to nothing.
    std::optional<Vector2> ScreenToLocal(const Vector2& screenPoint, Ref<Camera> camera = nullptr) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Vector2 AnchorPoint() const;
    void Place(const Vector2& anchoredPosition);
    /// Follows a change of this rectangle through all that hang from it.
    void Reshape();
    static void ReshapeChildren(const Transform& parent);

    Anchors _anchors;
    /// Unless it is given, it lies at the middle of the anchors.
    std::optional<Vector2> _pivot;
    Vector2 _sizeDelta;
    /// The anchored position was `_position` when the local position was `_placedAt`.
    Vector2 _position;
    Vector2 _placedAt;
    bool _ignoresLayout = false;

    Rect _reshapedAs;
    Ref<Transform> _placedUnder;
};

} // namespace Engine
