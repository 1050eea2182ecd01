#pragma once

#include <vector>

#include "engine/content/fields_fwd.h"
#include "engine/core/ref.h"

namespace Engine {
class Quality;
}

namespace Velmora::HyperCasual {

/// How the render resolution follows the frame rate.
struct ResolutionSettings {
    static void Describe(Engine::Fields<ResolutionSettings>& fields);

    float GetShadowDistance(bool cascaded) const {
        return cascaded ? shadowDistanceCasceded : shadowDistanceNonCasceded;
    }

    /// One is chosen by the size of its shadow map.
    std::vector<Engine::Ref<Engine::Quality>> urpAssets;
    /// The density of a first launch.
    float defaultUrpDpi = 250;
    /// Shares of the refresh rate: quality rises from the first on, and falls by two steps below the second.
    float highFpsRatioThreshold = 0.9f;
    float lowFpsRatioThreshold = 0.4f;
    /// The frames per second that a lower density must gain to be worth it.
    float resolutionPremium = 2;
    float shadowDistanceCasceded = 256;
    float shadowDistanceNonCasceded = 64;
    /// The fewest pixels on the screen's shorter side.
    int minVmin = 480;
    /// Whether rising quality may switch a second cascade on.
    bool shadowCascadeEnabled = false;
};

/// The three levers of render quality.
struct RenderLevers {
    float density = 0;
    int msaa = 1;
    bool cascades = false;

    friend bool operator==(const RenderLevers&, const RenderLevers&) = default;
};

constexpr int RoundUp4(int value) { return (value + 3) & ~3; }

} // namespace Velmora::HyperCasual
