#pragma once

#include <string>
#include <vector>

#include "engine/content/fields_fwd.h"

namespace Velmora::HyperCasual {

/// Everything that the services remember between launches.
struct HubSaveData {
    static void Describe(Engine::Fields<HubSaveData>& fields);

    HubSaveData() = default;
    HubSaveData(float density, bool cascades) : urpDpi(density), shadowCascadeEnabled(cascades) {}

    /// Fills in the render settings that a stored record lacks.
    void Verify(float defaultDensity);

    /// Seconds, over all launches.
    double totalPlayTime = 0;
    bool vibrationEnabled = true;
    bool soundEnabled = true;
    bool testGroupAssigned = false;
    bool reviewRequested = false;
    /// By test index; empty where no test has that index.
    std::vector<std::string> testGroupValues;
    /// The render density, in dots per inch.
    float urpDpi = 0;
    int msaa = 1;
    bool shadowCascadeEnabled = false;
    std::string firstOpenTime;
    /// The JSON text of a record of the game's own.
    std::string userData;
    /// The frame rate measured at the previous adaptation, and the density that gave it.
    float prevFps = 0;
    float prevUrpDpi = 0;
};

} // namespace Velmora::HyperCasual
