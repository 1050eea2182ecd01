/*
 * Places canvases before the screen or camera, finds the graphic a pointer hits, and converts
 * rectangles to screen coordinates. The mode and the assigned camera decide the drawing space, and
 * that decides the event camera; without one, world coordinates count as screen pixels. Fitting,
 * hit tests and the screen helpers build on that choice. Painting goes to a shared painter that
 * fills the canvas's own drawing. The list of running canvases holds raw pointers, so disabling
 * must take a canvas off it.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

using Space = CanvasDrawing::Space;

bool Covers(const RectTransform& rect, const Vector2& screenPoint, Ref<Camera> camera) {
    const std::optional<Vector2> point = rect.ScreenToLocal(screenPoint, camera);
    return point && rect.rect().Contains(*point);
}

/// The last graphic drawn, at or below the object, that takes a pointer there.
Graphic* FindTopmost(const SceneObject& object, const Vector2& screenPoint, const Ref<Camera>& camera) {
    const CanvasParts parts(object);
    if (parts.group && !parts.group->blocksPointers) return nullptr;
    // A point off the mask's rectangle rules out the whole subtree, the mask's own graphic
    // included.
    if (parts.mask && !Covers(RectTransform::Of(object.gameObject()), screenPoint, camera)) return nullptr;
    // Painting goes parent first, then children in order; searching backwards, with the own
    // graphic last, finds what was drawn on top.
    for (const Transform* child : object.transform().children() | std::views::reverse) {
        if (!CanvasParts::BelongsToParent(*child)) continue;
        if (Graphic* found = FindTopmost(child->gameObject(), screenPoint, camera)) return found;
    }
    Graphic* own = parts.graphic;
    return own && own->raycastTarget && Covers(own->rectTransform(), screenPoint, camera) ? own : nullptr;
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::mode);
    fields.Add("camera", &Canvas::camera);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("referenceSize", &Canvas::referenceSize);
    fields.Add("distance", &Canvas::_distance);
    fields.Add("facesCamera", &Canvas::_facesCamera);
    fields.Add("inFront", &Canvas::_isInFront);
    fields.Add("interactive", &Canvas::_isInteractive);
}

float Canvas::scaleFactor() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    // The smaller ratio keeps the whole reference area visible: 1080 by 1920 on a 2160 by 2880
    // screen gives 2 and 1.5, so 1.5, and the canvas becomes 1440 by 1920 units. The lower limit
    // of 1 keeps the factor above zero for a screen without size.
    const Vector2 ratio = Vector2(glm::max(Screen::size(), 1)) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

Ref<Camera> Canvas::eventCamera() const {
    return space() == Space::Overlay ? nullptr : camera ? camera : Camera::Main();
}

void Canvas::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
    if (!_isInteractive.value_or(mode != Mode::World)) return;
    const Ref<Camera> eye = eventCamera();
    if (mode == Mode::World && !eye) return;
    const Graphic* graphic = FindTopmost(gameObject(), pointer.position, eye);
    if (!graphic) return;

    const Transform& surface = graphic->transform();
    const std::optional<Vector2> local = graphic->rectTransform().ScreenToLocal(pointer.position, eye);
    if (!local) return;
    const Vector3 point = surface.TransformPoint({*local, 0});
    using enum PointerHit::Stratum;
    // An overlay hit has distance 0; the others are measured from where the pointer's ray starts.
    hits.push_back({.object = graphic->gameObject(),
                    .distance = eye ? glm::distance(eye->ScreenPointToRay(pointer.position).origin, point) : 0,
                    .worldPosition = point,
                    .worldNormal = -surface.forward(),
                    .stratum = !eye                   ? OverlayCanvas
                               : mode == Mode::Camera ? CameraCanvas
                                                      : World,
                    .sortingOrder = sortingOrder});
}

// Turns the canvas first, then sizes, places and scales it, allowing for its parent. A world
// canvas only turns, and only when it faces the camera.
void Canvas::Fit() {
    if (mode == Mode::World && !_facesCamera) return;
    Transform& own = transform();
    const Ref<Transform> parent = own.parent();
    const Ref<Camera> eye = eventCamera();
    // Compared in local terms: the world value read back from a turned or scaled parent differs in its last bits from
    // the one set, and setting it again every frame would mark all below as moved.
    if (eye) {
        const Quaternion& turn = eye->transform().rotation();
        const Quaternion local = glm::normalize(parent ? Math::Inverse(parent->rotation()) * turn : turn);
        if (own.localRotation() != local) own.SetLocalRotation(local);
    }
    if (mode == Mode::World) return;

    const Vector2 screen = Screen::size();
    RectTransform& rect = rectTransform();
    // With pivot and anchors in the middle, the position set below is that of the canvas's centre.
    rect.SetPivot(Vector2(0.5f));
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetSizeDelta(screen / scaleFactor());

    const Vector3 center = eye ? eye->ViewportToWorldPoint({0.5f, 0.5f, _distance}) : Vector3(screen * 0.5f, 0);
    const Vector3 inherited = parent ? parent->lossyScale() : Vector3(1);
    const Vector3 local = parent ? parent->InverseTransformPoint(center) : center;
    if (own.localPosition() != local) own.SetLocalPosition(local);
    // One unit must cover `scaleFactor` pixels whatever the parent's scale, so that is divided
    // out: a factor of 2, one pixel per world unit and a parent scaled by 4 give 0.5.
    const Vector3 scale = Math::DivideOrZero(Vector3(scaleFactor() / PixelsPerWorldUnit()), inherited);
    if (own.localScale() != scale) own.SetLocalScale(scale);
}

const CanvasDrawing& Canvas::Draw() {
    _drawing.space = space();
    _drawing.camera = camera.get();
    _drawing.layer = gameObject().layer();
    _drawing.sortingOrder = sortingOrder;
    _drawing.isInFront = isInFront();
    Shared<CanvasPainter>().Draw(gameObject(), PixelsPerWorldUnit(), _drawing);
    return _drawing;
}

void Canvas::OnEnable() {
    Raycaster::OnEnable();
    Shared<RunningCanvases>().all.push_back(this);
    // The screen or the camera may have changed while it was disabled.
    Fit();
}

void Canvas::OnDisable() {
    Raycaster::OnDisable();
    std::erase(Shared<RunningCanvases>().all, this);
}

Space Canvas::space() const {
    return mode == Mode::World ? Space::World : mode == Mode::Camera && camera ? Space::Camera : Space::Overlay;
}

float Canvas::PixelsPerWorldUnit() const {
    const Ref<Camera> eye = eventCamera();
    if (!eye) return 1;
    // A view 1920 pixels high that reaches 5 units above and below its middle at this depth gives
    // 1920 / 10 = 192. Raising the depth to the near plane at least keeps a canvas at or behind
    // the camera from yielding a zero or negative size.
    const float depth = mode == Mode::Camera ? _distance : eye->WorldToViewportPoint(transform().position()).z;
    return static_cast<float>(eye->pixelSize().y) / (2 * eye->viewpoint().HalfSizeAt(std::max(depth, eye->nearClip)).y);
}

Vector2 ScreenPointOf(const SceneObject& object) {
    const auto rect = object.Find<RectTransform>();
    const Vector3 point = object.transform().TransformPoint({rect ? rect->rect().center() : Vector2(), 0});
    const auto canvas = object.FindInParents<Canvas>();
    const Ref<Camera> eye = canvas ? canvas->eventCamera() : Camera::Main();
    return eye ? eye->WorldToScreenPoint(point) : point;
}

Rect ScreenRectOf(const RectTransform& rect) {
    const Rect own = rect.rect();
    const auto canvas = rect.gameObject().FindInParents<Canvas>();
    const Ref<Camera> eye = canvas ? canvas->eventCamera() : Camera::Main();
    Vector2 least(Math::Infinity);
    Vector2 most(-Math::Infinity);
    for (const Vector2& corner :
         {own.min(), own.max(), Vector2(own.min().x, own.max().y), Vector2(own.max().x, own.min().y)}) {
        const Vector3 point = rect.transform().TransformPoint({corner, 0});
        const Vector3 seen = eye ? eye->WorldToScreenPoint(point) : point;
        // A corner behind the camera has no usable screen position. If all four are skipped, the
        // bounds stay infinite and reversed, and the result is an empty rectangle.
        if (eye && seen.z <= 0) continue;
        least = glm::min(least, Vector2(seen));
        most = glm::max(most, Vector2(seen));
    }
    return least.x <= most.x ? Rect::FromMinMax(least, most) : Rect{};
}

} // namespace Engine
