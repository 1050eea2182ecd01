#pragma once

#include "prototype/shell/level.h"

namespace Quillmoor::Prototype {

class Chest;
class TapTarget;

/// A level of the sample: tapping the chest open wins, tapping the bomb loses. The retry button shuts the chest again.
class SampleLevel final : public Level, public IRetry {
public:
    static void Describe(Engine::Fields<SampleLevel>& fields);

    void Init(IManager& manager) override;
    void OnStartLevel() override;
    void Retry() override;

    /// Taps on the chest so far, since the level or a retry started.
    int taps() const { return _taps; }

private:
    void OnTapGoal();
    void OnTapTrap();
    /// Taps count from now until the level is won or lost.
    void Play();

    Engine::Ref<TapTarget> _goal;
    Engine::Ref<TapTarget> _trap;
    Engine::Ref<Chest> _chest;
    int _tapsToOpen = 1;
    float _openSeconds = 0.4f;

    Engine::Ref<IManager> _manager;
    bool _isPlaying = false;
    int _taps = 0;
};

} // namespace Quillmoor::Prototype
