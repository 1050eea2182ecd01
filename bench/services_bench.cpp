#include "engine/content/content.h"
#include "harness.h"
#include "platform/services/local_services.h"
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

/// The same hub sending `range(0)` custom events a frame, each written by the local clients to the telemetry files.
void HubSendingFrame(benchmark::State& state) {
    EmptyWorld world;
    Velmora::RegisterServices(world.runtime().registry());
    Platform::ProvideLocalServices(world.runtime());
    const auto hub = Instantiate(Content::Load<SystemService>("Velmora/HyperCasual/Prefabs/SystemService"));
    hub->ManualStart(VavuroVero::AbTest::entries());
    hub->LoadRewarded();
    while (!hub->InterstitialReady()) world.runtime().Step(FrameSeconds);
    const auto events = state.range(0);
    for (int frame = 0; frame < 10; ++frame) world.runtime().Step(FrameSeconds);
    for (auto _ : state) {
        for (int64_t i = 0; i < events; ++i) hub->SendEvent("BuildingUpgrade", "StackCashRegisterBuilding_1");
        world.runtime().Step(FrameSeconds);
    }
}
BENCHMARK(HubSendingFrame)->Arg(1)->Arg(8);

} // namespace
} // namespace Bench
