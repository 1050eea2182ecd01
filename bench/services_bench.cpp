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

} // namespace
} // namespace Bench
