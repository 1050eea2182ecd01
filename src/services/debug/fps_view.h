#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora::HyperCasual {

class DebugText;
class SystemService;

/// Shows the frame rate, both smoothed and weighted toward long frames, with the hub's density and interstitial timer.
class FpsView final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<FpsView>& fields);

    void Show(const SystemService& systemService);
    void Hide();
    bool Visible() const;

private:
    void OnUpdate() override;

    Engine::Ref<DebugText> _text;
    float _spikePower = 8;
    /// The share of the way to each frame's time that the figures go.
    float _interpolation = 0.05f;

    Engine::Ref<const SystemService> _systemService;
    float _frameTime = 0;
    float _frameTimePowered = 0;
};

} // namespace Velmora::HyperCasual
