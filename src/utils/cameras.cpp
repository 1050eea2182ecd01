/*
 * Finds the world points at the corners of a camera's view, and dollies a camera so that a box
 * fills a chosen share of it.
 */
#include "utils/cameras.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"

namespace Utils {
using namespace Engine;

std::array<Vector3, 4> GetFrustumCorners(const Camera& camera, float distance) {
    const auto corner = [&](float x, float y) { return camera.ViewportToWorldPoint({x, y, distance}); };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
}

void AdjustDistanceToMatchRatio(Camera& camera, const Bounds& bounds, float targetRatio, bool useVertical) {
    const float largestSize = std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    const float heightPerDistance = 2 * std::tan(camera.fieldOfView * Math::DegToRad * 0.5f);
    // With a 90 degree field of view `heightPerDistance` is 2, so a size of 10 at a ratio of 0.5
    // needs 10 / 0.5 / 2 = 10.
    const float distance =
        largestSize / targetRatio / (useVertical ? heightPerDistance : camera.aspect() * heightPerDistance);
    const Vector3 direction = Math::Normalized(bounds.center - camera.transform().position());
    camera.transform().SetPosition(bounds.center - direction * distance);
}

} // namespace Utils
