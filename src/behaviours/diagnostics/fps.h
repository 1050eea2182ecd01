#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"

namespace Quillmoor {

/// Measures the frame rate over a window of real time. There is one meter, and it outlasts scenes.
class FPS {
public:
    /// The length of the window.
    static float seconds() { return meter()._seconds; }
    /// Starts a new window of that length, so that no measurement mixes two lengths.
    static void SetSeconds(float seconds) {
        meter()._seconds = seconds;
        meter()._remainNextCalc = seconds;
        meter()._count = 0;
    }

    /// Raised with each measurement.
    static Engine::Event<int>& onUpdateFPS() { return meter()._onUpdateFPS; }

    /// Whoever shows or watches the rate calls it, once a frame.
    static void Update();

    /// The largest int until something has been measured.
    static int Current() { return TryCurrent().value_or(std::numeric_limits<int>::max()); }
    static std::optional<int> TryCurrent() { return meter()._fps; }

private:
    static FPS& meter() { return Engine::Shared<FPS>(); }
    void CountFrame();

    int _count = 0;
    float _remainNextCalc = 1;
    float _seconds = 1;
    std::optional<int> _fps;
    int _lastUpdateFrame = std::numeric_limits<int>::min();
    Engine::Event<int> _onUpdateFPS;
};

/// Reports the average of every so many measurements, for as long as it lives.
class FPSWatcher final : public Engine::Object {
public:
    explicit FPSWatcher(int count);

    void OnUpdateFPS(int fps);

    Engine::Event<int> onWatchFPS;

private:
    std::vector<int> _fpsList;
    int _count;
};

} // namespace Quillmoor
