#include "services/device/vibration.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/type_name.h"

namespace Velmora::HyperCasual::Vibration {

using namespace Engine;

namespace {

struct Connection {
    /// Null when the service is out of reach.
    IVibratorDevice* vibrator = nullptr;

    Connection() {
        if (!IsOnMobile()) return;
        try {
            Device<IVibratorDevice>()->Connect();
            vibrator = Device<IVibratorDevice>();
        } catch (const std::exception& failure) {
            Log::Error("{} {}", TypeName(typeid(failure)), failure.what());
        }
    }
};

IVibratorDevice* Connected() { return Shared<Connection>().vibrator; }

} // namespace

bool IsOnMobile() { return Device<IVibratorDevice>() && Device<IVibratorDevice>()->isMobile(); }

bool HasVibrator() { return Connected() && Connected()->hasVibrator(); }

void Vibrate(std::int64_t milliseconds) {
    if (auto* vibrator = Connected()) vibrator->Vibrate(milliseconds);
}

void Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    if (auto* vibrator = Connected()) vibrator->Vibrate(pattern, repeat);
}

void Cancel() {
    if (auto* vibrator = Connected()) vibrator->Cancel();
}

bool SupportsDefault() { return Device<IVibratorDevice>() && Device<IVibratorDevice>()->supportsDefaultVibration(); }

void Vibrate() {
    if (auto* device = Device<IVibratorDevice>()) device->VibrateDefault();
}

} // namespace Velmora::HyperCasual::Vibration
