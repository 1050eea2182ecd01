#pragma once

#include <algorithm>
#include <limits>

namespace Velmora::HyperCasual {

/// When a full-screen format is next to be loaded. Its one number is the seconds to wait, and also its state: ready
/// above 1e10, waiting above 0, loading above -1e10, and idle from there down.
class LoadTimer {
public:
    bool isReady() const { return _seconds > Threshold; }
    bool isWaiting() const { return _seconds > 0 && _seconds < Threshold; }
    bool isLoading() const { return _seconds > -Threshold && _seconds <= 0; }
    bool isQueued() const { return isWaiting() || isLoading(); }
    float seconds() const { return _seconds; }
    /// Load failures in a row.
    int failCount() const { return _failCount; }

    void SetIdle() { _seconds = std::numeric_limits<float>::lowest(); }
    void SetLoading() { _seconds = 0; }
    void LoadAtNextTick() { _seconds = 0.001f; }
    void SetReady() {
        ForgetFailures();
        _seconds = std::numeric_limits<float>::max();
    }
    /// Waits 2 seconds after a first failure, and twice as long after each further one, up to 64.
    void BackOff() { _seconds = static_cast<float>(1 << std::min(++_failCount, 6)); }
    void ForgetFailures() { _failCount = 0; }

    /// True when a wait ends with this step.
    bool CountDown(float deltaTime) { return isWaiting() && (_seconds -= deltaTime) <= 0; }

private:
    static constexpr float Threshold = 1e10f;

    float _seconds = 0;
    int _failCount = 0;
};

} // namespace Velmora::HyperCasual
