/*
 * Times the frame of the services hub, first idle and then while it sends events. Both benchmarks
 * register the services, provide the local ones, start the hub and step frames until its
 * interstitial is ready, so that loading is over before the timing begins. The sending benchmark
 * can put silent clients in place of the local ones, and the difference between the two is the
 * price of writing the telemetry.
 */
#include "engine/content/content.h"
#include "harness.h"
#include "platform/services/local_services.h"
#include "services/analytics/analytics_client.h"
#include "services/attribution/attribution_client.h"
#include "services/hub/ab_test.h"
#include "services/hub/system_service.h"
#include "services/register.h"

namespace Bench {
namespace {

using namespace Engine;
using Velmora::HyperCasual::SystemService;

/// The hub with both advertisements loaded and nothing to send.
void HubIdleFrame(benchmark::State& state) {
    EmptyWorld world;
    Velmora::RegisterServices(world.runtime().registry());
    Platform::ProvideLocalServices(world.runtime());
    const auto hub = Instantiate(Content::Load<SystemService>("Velmora/HyperCasual/Prefabs/SystemService"));
    hub->ManualStart(VavuroVero::AbTest::entries());
    hub->LoadRewarded();
    while (!hub->InterstitialReady()) world.runtime().Step(FrameSeconds);
    MeasureFrames(state, world.runtime());
}
BENCHMARK(HubIdleFrame);

/// Clients that write nothing, for the floor under the telemetry's own cost.
struct SilentAnalytics final : Velmora::HyperCasual::IAnalyticsClient {
    // Answers within the call itself, so whoever waits for the check can go on at once.
    void CheckDependencies(std::function<void(Status)> onDone) override { onDone(Status::Available); }
    void LogEvent(std::string_view, std::span<const Velmora::HyperCasual::AnalyticsParameter>) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
};
struct SilentAttribution final : Velmora::HyperCasual::IAttributionClient {
    void Start(Velmora::HyperCasual::AttributionConfig) override {}
    void Track(const Velmora::HyperCasual::AttributionEvent&) override {}
    void TrackAdRevenue(const Velmora::HyperCasual::AdRevenue&) override {}
    std::string deviceId() const override { return "silent"; }
    void CheckTrackingAuthorization() override {}
};

/// The same hub sending `range(0)` custom events a frame, each written by the local clients to the telemetry files,
/// or, with `range(1)` 0, given to clients that write nothing.
void HubSendingFrame(benchmark::State& state) {
    EmptyWorld world;
    Velmora::RegisterServices(world.runtime().registry());
    Platform::ProvideLocalServices(world.runtime());
    if (state.range(1) == 0) {
        // Provided after the local services, whose clients these replace, and before the hub is
        // instantiated and started.
        world.runtime().Provide<Velmora::HyperCasual::IAnalyticsClient>(std::make_shared<SilentAnalytics>());
        world.runtime().Provide<Velmora::HyperCasual::IAttributionClient>(std::make_shared<SilentAttribution>());
    }
    const auto hub = Instantiate(Content::Load<SystemService>("Velmora/HyperCasual/Prefabs/SystemService"));
    hub->ManualStart(VavuroVero::AbTest::entries());
    hub->LoadRewarded();
    while (!hub->InterstitialReady()) world.runtime().Step(FrameSeconds);
    const auto events = state.range(0);
    // The same ten warm-up frames as in `MeasureFrames`, which cannot be used here because the
    // events have to be sent inside each timed iteration.
    for (int frame = 0; frame < 10; ++frame) world.runtime().Step(FrameSeconds);
    for (auto _ : state) {
        for (int64_t i = 0; i < events; ++i) hub->SendEvent("BuildingUpgrade", "StackCashRegisterBuilding_1");
        world.runtime().Step(FrameSeconds);
    }
}
// Four runs: 1 or 8 events a frame, each with the silent clients (0) and with the local ones (1).
BENCHMARK(HubSendingFrame)->ArgsProduct({{1, 8}, {0, 1}});

} // namespace
} // namespace Bench
