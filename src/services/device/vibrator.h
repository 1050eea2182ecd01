#pragma once

#include <exception>
#include <functional>
#include <optional>

namespace Velmora::HyperCasual {

/// Vibration as a game asks for it: gated by the player's setting.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual bool HasVibrator() const = 0;
    virtual bool VibrationEnabled() const = 0;
    virtual void SetEnableVibration(bool enabled) = 0;
    virtual void VibrateWeak() = 0;
    virtual void VibrateStrong() = 0;
};

/// Turns "weak" and "strong" into pulses, and skips one that follows the last too closely.
class Vibrator {
public:
    /// In seconds.
    static constexpr double MinInterval = 0.125;

    Vibrator();
    static Vibrator& Instance();

    /// These three log a failure of the device and pass it to `onError`.
    void VibrateWeak();
    void VibrateStrong();
    void VibrateDefault();
    /// The default vibration, if the device supports it. A failure reaches the caller.
    void VibrateEngineApi();
    bool CheckInterval() const;

    /// Whether the device reports a vibrator. Pulses are passed on either way.
    bool enabled;
    /// In milliseconds.
    int androidWeakDuration = 5;
    int androidStrongDuration = 100;
    std::function<void(const std::exception&)> onError;

private:
    void Fire(const std::function<void()>& pulse);

    std::optional<double> _lastFireTime;
};

} // namespace Velmora::HyperCasual
