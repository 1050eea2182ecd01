#pragma once

#include <cstdint>
#include <span>

namespace Velmora::HyperCasual {

/// The system's vibrator. Durations are milliseconds.
class IVibratorDevice {
public:
    virtual ~IVibratorDevice() = default;
    virtual bool isMobile() const = 0;
    /// Reaches the system's vibrator service, once, before any of the next four. It throws when it cannot.
    virtual void Connect() = 0;
    virtual bool hasVibrator() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// Pauses and pulses by turns. It goes on from index `repeat` until cancelled; -1 plays it once.
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    /// The system's own buzz, which needs no connection.
    virtual bool supportsDefaultVibration() const = 0;
    virtual void VibrateDefault() = 0;
};

/// The vibrator device, made safe to call where there is none.
namespace Vibration {

bool IsOnMobile();
bool HasVibrator();
void Vibrate(std::int64_t milliseconds);
void Vibrate(std::span<const std::int64_t> pattern, int repeat);
void Cancel();
bool SupportsDefault();
/// The system's own buzz.
void Vibrate();

/// Named taps that no supported system has.
inline void VibratePop() {}
inline void VibratePeek() {}
inline void VibrateNope() {}
inline void VibrateOldShort() {}

} // namespace Vibration
} // namespace Velmora::HyperCasual
