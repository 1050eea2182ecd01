/*
 * Picks the main camera and converts between world, viewport and screen coordinates. Cameras enter
 * the shared `Running` list while enabled, and `Main` searches that list first. `viewpoint` turns
 * the described fields into a usable view, limiting bad values on the way, and rays are built from
 * it. Screen conversions are viewport conversions scaled by `pixelSize`, so they follow the target
 * texture when there is one.
 */
#include "engine/graphics/camera.h"

#include "engine/content/fields.h"
#include "engine/graphics/running.h"
#include "engine/graphics/screen.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

template <class Cameras>
Ref<Camera> Lowest(const Cameras& cameras) {
    Ref<Camera> lowest;
    for (const Ref<Camera> camera : cameras) {
        // The strict comparison lets the first of several cameras at the same depth win. Those
        // drawing into a texture never count.
        if (camera->enabled() && !camera->targetTexture && (!lowest || camera->depth < lowest->depth)) lowest = camera;
    }
    return lowest;
}

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("minAspect", &Camera::minAspect);
    fields.Add("isOrthographic", &Camera::isOrthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("clear", &Camera::clear);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("depth", &Camera::depth);
}

Ref<Camera> Camera::Main() {
    const Ref<Camera> running = Lowest(Shared<Running>().cameras);
    // While a scene's components are being created, none of its cameras runs yet.
    return running ? running : Lowest(FindAllInScenes<Camera>());
}

void Camera::OnEnable() { Shared<Running>().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(Shared<Running>().cameras, this); }

Vector2Int Camera::pixelSize() const { return targetTexture ? targetTexture->size() : Screen::size(); }

float Camera::aspect() const {
    const Vector2 size = pixelSize();
    return size.x / size.y;
}

Viewpoint Camera::viewpoint() const {
    const float halfAngle = Math::Clamp(fieldOfView, 0.01f, 179.0f) * Math::DegToRad / 2;
    const float aspect = this->aspect();
    // Keeps the width seen at `minAspect` on narrower targets by showing more height: with
    // `minAspect` 1.6 and an aspect of 0.8 the height doubles, and the half width is 1.6 times the
    // unwidened half height. A `minAspect` of 0 changes nothing.
    const float widening = minAspect > aspect ? minAspect / aspect : 1.0f;
    const float halfHeight = widening * (isOrthographic ? std::max(orthographicSize, 0.001f) : std::tan(halfAngle));
    // A perspective view needs a near plane in front of the eye; an orthographic one may start at
    // or behind it.
    const float near = isOrthographic ? nearClip : std::max(nearClip, 0.001f);
    return {
        transform().position(),         transform().rotation(), isOrthographic, {halfHeight * aspect, halfHeight}, near,
        std::max(farClip, near + 0.01f)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    // The factor 1 leaves z unscaled; only x and y become pixels.
    return WorldToViewportPoint(point) * Vector3(pixelSize(), 1);
}

Rect Camera::WorldToScreenRect(const Bounds& box) const {
    Vector2 least(Math::Infinity);
    Vector2 most(-Math::Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the far side on x, y and z: corner 5 gives (1, 0, 1).
        const Vector3 share((corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0);
        const Vector3 seen = WorldToScreenPoint(box.min() + box.size * share);
        if (seen.z <= 0) continue;
        least = glm::min(least, Vector2(seen));
        most = glm::max(most, Vector2(seen));
    }
    // With no corner in front, `least` is still infinite and above `most`, and the result is an
    // empty rectangle.
    return least.x <= most.x ? Rect::FromMinMax(least, most) : Rect{};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(point / Vector3(pixelSize(), 1));
}

Ray Camera::ViewportPointToRay(const Vector2& point) const {
    const Viewpoint view = viewpoint();
    // Maps 0..1 across the view to -1..1 and scales it to the half size at distance 1, so the
    // center (0.5, 0.5) has slope 0. Orthographic rays are all parallel.
    const Vector2 slope = isOrthographic ? Vector2(0) : (point * 2.0f - 1.0f) * view.halfSize;
    // The ray starts on the near plane, not at the camera's position.
    return {view.ToWorld({point, view.nearClip}), view.rotation * glm::normalize(Vector3(slope, 1))};
}

} // namespace Engine
