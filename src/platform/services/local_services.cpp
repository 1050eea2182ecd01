/*
 * Fills a runtime's service slots with clients that answer on the spot, do nothing, or record what
 * they are given. The advertisements alone need time to pass, so they are also hooked into the
 * frame's input step.
 */
#include "platform/services/local_services.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_telemetry.h"
#include "services/device/haptics.h"
#include "services/device/reachability.h"
#include "services/device/vibration.h"
#include "services/hub/store_review.h"

namespace Platform {

using namespace Engine;
using namespace Velmora::HyperCasual;

namespace {

/// The local clients need no network, so they are always within reach.
class AlwaysReachable final : public Velmora::IReachability {
    bool isReachable() const override { return true; }
};

// Both steps complete with a default result before they return, so the completion runs inside the
// caller's own call.
class LocalReview final : public IReviewClient {
    void RequestFlow(Completion onDone) override { onDone({}); }
    void LaunchFlow(const std::string&, Completion onDone) override {
        Log::Info("A store review was asked for.");
        onDone({});
    }
};

// Denies having a vibrator, and ignores any request that comes all the same.
class NoVibrator final : public IVibratorDevice {
    bool isMobile() const override { return false; }
    void Connect() override {}
    bool hasVibrator() const override { return false; }
    void Vibrate(std::int64_t) override {}
    void Vibrate(std::span<const std::int64_t>, int) override {}
    void Cancel() override {}
    bool supportsDefaultVibration() const override { return false; }
    void VibrateDefault() override {}
};

class NoHaptics final : public Velmora::Vibration::IHaptics {
    void Play(Velmora::Vibration::Type) override {}
};

} // namespace

void ProvideLocalServices(Runtime& runtime) {
    const auto ads = std::make_shared<LocalAds>();
    runtime.Provide<IAdClient>(ads);
    // The step holds a bare pointer, so it relies on the runtime keeping the provided client for
    // as long as the step can run. Unscaled time lets loads and cards move on even when the game
    // slows or stops its own time.
    runtime.At(FrameStep::Input, [client = ads.get()] { client->Advance(Time::unscaledDeltaTime()); });

    runtime.Provide<IAnalyticsClient>(std::make_shared<LocalAnalytics>());
    runtime.Provide<ICrashReporter>(std::make_shared<LocalCrashReporter>());
    runtime.Provide<IAttributionClient>(std::make_shared<LocalAttribution>());
    runtime.Provide<Velmora::IReachability>(std::make_shared<AlwaysReachable>());
    runtime.Provide<IReviewClient>(std::make_shared<LocalReview>());
    runtime.Provide<IVibratorDevice>(std::make_shared<NoVibrator>());
    runtime.Provide<Velmora::Vibration::IHaptics>(std::make_shared<NoHaptics>());
}

} // namespace Platform
