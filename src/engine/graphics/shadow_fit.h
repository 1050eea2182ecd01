#pragma once

#include <vector>

#include "engine/graphics/frame_plan.h"
#include "engine/graphics/viewpoint.h"

namespace Engine {

struct ShadowRequest {
    Vector3 toSun;
    /// The heights between which anything in view receives a shadow.
    float lowest = 0;
    float highest = 0;
    float distance = 0;
    int cascades = 1;
    int mapSize = 1024;
    /// The width of a shadow's edge in world units.
    float softness = 0;
};

/// Appends the cascades that cover as little as they can; none when nothing lies within the distance.
/// While the camera only travels, they move by whole texels, so shadows do not crawl.
void FitShadows(const Viewpoint& viewpoint, const ShadowRequest& request, std::vector<ShadowCascade>& cascades);

} // namespace Engine
