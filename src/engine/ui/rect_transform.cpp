/*
 * Derives a rectangle's size and local position from its anchors, its pivot and the nearest
 * rectangle above it. The setters end in `Place` or `Reshape`: the former writes the transform and
 * remembers what it wrote, the latter also passes a changed size or pivot on to the rectangles
 * below and reports it to the layout. A move made directly through the transform shows up later as
 * a difference from the remembered position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/type_info.h"
#include "engine/graphics/camera.h"
#include "engine/ui/layout.h"

namespace Engine {

void Codec<Anchors>::Read(Anchors& anchors, const Reader& reader) {
    struct Named {
        std::string_view name;
        Anchors anchors;
    };
    static const Named Stretches[] = {
        {"Stretch", {{0, 0}, {1, 1}}},     {"StretchTop", {{0, 1}, {1, 1}}},   {"StretchBottom", {{0, 0}, {1, 0}}},
        {"StretchLeft", {{0, 0}, {0, 1}}}, {"StretchRight", {{1, 0}, {1, 1}}},
    };
    if (reader.isText()) {
        for (const Named& stretch : Stretches) {
            if (stretch.name != reader.Text()) continue;
            anchors = stretch.anchors;
            return;
        }
        // A name outside the table is read as an alignment, and both anchors meet at its point.
        anchors.min = anchors.max = PointOf(ReadAs<Alignment>(reader));
    } else if (reader.Elements().size() == 2) {
        anchors.min = anchors.max = ReadAs<Vector2>(reader);
    } else {
        const auto corners = ReadAs<Vector4>(reader);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::_anchors);
    fields.Add("pivot", &RectTransform::_pivot);
    fields.Add("position", &RectTransform::_position);
    fields.Add("size", &RectTransform::_sizeDelta);
    fields.Add("ignoresLayout", &RectTransform::_ignoresLayout);
    // Not for content: a copy needs it to make sense of the local position that it inherits.
    fields.Add("_placedAt", &RectTransform::_placedAt);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto own = object.Find<RectTransform>()) return *own;
    return *object.Add<RectTransform>([](RectTransform& made) { made._anchors = {{0, 0}, {1, 1}}; });
}

Rect RectTransform::rect() const {
    const Vector2 extent = size();
    return {-pivot() * extent, extent};
}

Vector2 RectTransform::size() const {
    const Ref<RectTransform> above = _anchors.min == _anchors.max ? nullptr : parent();
    // Under a parent 800 wide, anchors at 0 and 1 with a delta of -40 give a width of 760.
    return above ? _sizeDelta + above->size() * (_anchors.max - _anchors.min) : _sizeDelta;
}

void RectTransform::SetSize(int axis, float length) {
    if (axis != 0 && axis != 1) throw std::out_of_range("A rectangle's axis must be 0 or 1.");
    const Ref<RectTransform> above = parent();
    Vector2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = length - (above ? above->size() * (_anchors.max - _anchors.min) : Vector2())[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetSize(const Vector2& size) {
    SetSize(0, size.x);
    SetSize(1, size.y);
}

void RectTransform::SetAnchoredPosition(const Vector2& position) { Place(position); }

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    _sizeDelta = sizeDelta;
    Reshape();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == _anchors.min && max == _anchors.max) return;
    // An unset pivot follows the middle of the anchors, so it is pinned before they change.
    // Otherwise new anchors would also shift the rectangle about its origin.
    _pivot = pivot();
    _anchors = {min, max};
    Reshape();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Reshape();
}

Ref<RectTransform> RectTransform::parent() const {
    const Ref<Transform> above = transform().parent();
    return above ? above->FindInParents<RectTransform>() : nullptr;
}

std::optional<Vector2> RectTransform::ScreenToLocal(const Vector2& screenPoint, Ref<Camera> camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0)};
    const Matrix4& matrix = transform().localToWorld();
    const Vector3 right(matrix[0]);
    const Vector3 up(matrix[1]);
    const Vector3 normal = glm::cross(right, up);
    const float facing = glm::dot(ray.direction, normal);
    if (facing == 0) return std::nullopt;

    const Vector3 offset = ray.origin - Vector3(matrix[3]);
    // The ray meets the plane at -dot(offset, normal) / facing along its direction, so a positive
    // quotient here means a hit behind its origin.
    if (camera && glm::dot(offset, normal) / facing > 0) return std::nullopt;
    // Solves for the two coordinates along `right` and `up` at once. With unit axes, an offset of
    // (3, 4, -10) and direction (0, 0, 1), `across` is (4, -3, 0), `facing` is 1 and the result is
    // (3, 4). The point may lie outside `rect()`.
    const Vector3 across = glm::cross(offset, ray.direction);
    return Vector2(-glm::dot(up, across), glm::dot(right, across)) / facing;
}

void RectTransform::OnCreate() {
    _placedUnder = transform().parent();
    Reshape();
}

void RectTransform::OnEnable() { Layout::Invalidate(*this); }

void RectTransform::OnDisable() { Layout::Invalidate(*this); }

void RectTransform::OnParentChanged() {
    const Vector2 local(transform().localPosition());
    // When the object's own parent is the same as before, its anchored position still holds and
    // `Reshape` alone is enough.
    const bool isOwnParentNew = std::exchange(_placedUnder, transform().parent()) != transform().parent();
    // A change of parent that rewrote the local position did so to keep the object where it was.
    if (isOwnParentNew && local != _placedAt) Place(local - AnchorPoint());
    Reshape();
}

void RectTransform::OnChildrenChanged() { Layout::Invalidate(*this); }

Vector2 RectTransform::AnchorPoint() const {
    const Ref<RectTransform> above = parent();
    if (!above) return {};
    const Rect frame = above->rect();
    // A parent 800 wide with a central pivot starts at -400; anchors at 0 and 1 with a pivot of
    // 0.25 give -400 + 200 = -200.
    return frame.position + frame.size * (_anchors.min + (_anchors.max - _anchors.min) * pivot());
}

void RectTransform::Place(const Vector2& anchoredPosition) {
    _position = anchoredPosition;
    _placedAt = AnchorPoint() + anchoredPosition;
    const Vector3 local(_placedAt, transform().localPosition().z);
    if (local != transform().localPosition()) transform().SetLocalPosition(local);
}

void RectTransform::Reshape() {
    // Takes in a move made through the transform: a `_position` of 10 placed at 110 and now found
    // at 130 becomes 30.
    Place(anchoredPosition());
    const Rect current = rect();
    // A mere move stops here, since the rectangles below are placed in this one's own space. A new
    // pivot does not, as it shifts the corner.
    if (std::exchange(_reshapedAs, current) == current) return;
    ReshapeChildren(transform());
    Layout::Invalidate(*this);
}

void RectTransform::ReshapeChildren(const Transform& parent) {
    for (const Transform* child : parent.children()) {
        const auto rect = child->Find<RectTransform>();
        // An object without a rectangle is passed through to those below it, whose `parent` skips
        // it too.
        rect ? rect->Reshape() : ReshapeChildren(*child);
    }
}

} // namespace Engine
