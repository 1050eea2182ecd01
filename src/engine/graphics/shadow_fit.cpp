#include "engine/graphics/shadow_fit.h"

#include <algorithm>

namespace Engine {
namespace {

/// How far towards the sun the map's depth reaches beyond what is in view.
constexpr float CasterReach = 30;

/// Where the edge from `end` to `other` leaves the band of heights nearest `end`, in the axes of `frame`.
Vector3 Cut(const Vector3& end, const Vector3& other, float lowest, float highest, const Quaternion& frame) {
    const float cut = Math::InverseLerp(end.y, other.y, Math::Clamp(end.y, lowest, highest));
    return Math::Inverse(frame) * Math::Lerp(end, other, cut);
}

/// The extent, in the axes of `frame`, of the view between two depths and the request's two heights.
std::optional<Bounds> Measure(const Viewpoint& viewpoint, const ShadowRequest& request, float near, float far,
                              const Quaternion& frame) {
    const float lowest = std::floor(request.lowest - 0.01f), highest = std::ceil(request.highest + 0.01f);
    const auto corner = [&](int bits) { return viewpoint.ToWorld({bits & 1, bits >> 1 & 1, bits & 4 ? far : near}); };
    std::optional<Bounds> bounds;
    for (int start = 0; start < 8; ++start) {
        for (const int axis : {1, 2, 4}) {
            if (start & axis) continue;
            const Vector3 a = corner(start), b = corner(start | axis);
            if (std::max(a.y, b.y) < lowest || std::min(a.y, b.y) > highest) continue;
            for (const Vector3& point : {Cut(a, b, lowest, highest, frame), Cut(b, a, lowest, highest, frame)}) {
                if (!bounds) bounds = Bounds{point};
                bounds->Include(point);
            }
        }
    }
    return bounds;
}

/// Leaves room for the filter, and grows in steps so that the size seldom changes.
float Span(float size) { return std::exp2(std::ceil(std::log2(size * 1.02f + 0.5f) * 6) / 6); }

} // namespace

void FitShadows(const Viewpoint& viewpoint, const ShadowRequest& request, std::vector<ShadowCascade>& cascades) {
    const float end = std::min(request.distance, viewpoint.farClip);
    if (!(end > viewpoint.nearClip)) return;
    const auto seen = Measure(viewpoint, request, viewpoint.nearClip, end, viewpoint.rotation);
    if (!seen) return;

    const float depth = seen->center.z - glm::dot(viewpoint.position, viewpoint.forward());
    const float nearest = depth - seen->extents().z, farthest = depth + seen->extents().z;
    const float split = (std::sqrt(std::abs(nearest * farthest)) + depth) / 2;
    const Quaternion sun =
        Math::LookRotation(-request.toSun, Math::Flattened(viewpoint.forward() + viewpoint.rotation * Axis::Up));

    for (int i = 0; i < request.cascades; ++i) {
        const float from = i == 0 ? viewpoint.nearClip : split, to = i + 1 == request.cascades ? end : split;
        const Bounds box = Measure(viewpoint, request, from, to, sun).value_or(Bounds{});
        const Vector2 span(Span(box.size.x), Span(box.size.y)), texel = span / float(request.mapSize);
        const Vector2 center = glm::round(Vector2(box.center) / texel) * texel;
        const Viewpoint fromSun{
            sun * Vector3(center, box.min().z), sun, true, span / 2.0f, -CasterReach, box.size.z + 1};
        cascades.push_back({fromSun.viewProjection(), span, to});
    }
}

} // namespace Engine
