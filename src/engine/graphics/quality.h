#pragma once

#include "engine/content/asset.h"

namespace Engine {

/// How well the cameras draw. A change to the active one shows in the next frame.
class Quality final : public Asset {
public:
    static void Describe(Fields<Quality>& fields);

    /// Empty until one is made active; the default values below apply meanwhile.
    static Ref<Quality> Active();
    static void SetActive(Ref<Quality> quality);

    /// The side of each cascade's map, in pixels.
    int shadowMapSize = 2048;
    /// 1, 2 or 4 for each pixel.
    int samples = 4;
    /// 1 or 2; 0 draws no shadows.
    int shadowCascades = 1;
    /// From the camera.
    float shadowDistance = 64;
    /// Multiplies the screen's render size.
    float renderScale = 1;
};

} // namespace Engine
