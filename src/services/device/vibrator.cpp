#include "services/device/vibrator.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "services/device/vibration.h"

namespace Velmora::HyperCasual {

using namespace Engine;

Vibrator::Vibrator() : enabled(Vibration::HasVibrator()) {}

Vibrator& Vibrator::Instance() { return Shared<Vibrator>(); }

void Vibrator::VibrateWeak() {
    Fire([this] { Vibration::Vibrate(androidWeakDuration); });
}

void Vibrator::VibrateStrong() {
    Fire([this] { Vibration::Vibrate(androidStrongDuration); });
}

void Vibrator::VibrateDefault() {
    Fire([] { Vibration::Vibrate(); });
}

void Vibrator::VibrateEngineApi() {
    if (!CheckInterval() || !Vibration::SupportsDefault()) return;
    _lastFireTime = Time::unscaledTime();
    Vibration::Vibrate();
}

bool Vibrator::CheckInterval() const { return !_lastFireTime || Time::unscaledTime() - *_lastFireTime >= MinInterval; }

void Vibrator::Fire(const std::function<void()>& pulse) {
    if (!CheckInterval()) return;
    _lastFireTime = Time::unscaledTime();
    try {
        pulse();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        if (onError) onError(failure);
    }
}

} // namespace Velmora::HyperCasual
