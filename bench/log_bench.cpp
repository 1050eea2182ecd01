#include <chrono>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/core/guard.h"
#include "harness.h"
#include "platform/services/local_services.h"
#include "services/hub/ab_test.h"
#include "services/hub/system_service.h"
#include "services/register.h"

namespace Bench {
namespace {

using namespace Engine;
using Velmora::HyperCasual::SystemService;

[[gnu::noinline]] void Burn() { throw std::runtime_error("burnt"); }

/// Milliseconds that a callback's exception costs the thread that logs it, from the throw to the return of `Guard`.
double LoggedMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    Guard(Burn);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// An exception that leaves a callback, with the hub listening, as in the game: the time each costs the frame.
/// `first_ms` is the first exception of the process, so run this alone for it, and `first_heard_ms` the time until the
/// hub has heard of it, its stack named.
void LoggedException(benchmark::State& state) {
    EmptyWorld world;
    Velmora::RegisterServices(world.runtime().registry());
    Platform::ProvideLocalServices(world.runtime());
    const auto hub = Instantiate(Content::Load<SystemService>("Velmora/HyperCasual/Prefabs/SystemService"));
    hub->ManualStart(VavuroVero::AbTest::entries());
    world.runtime().Step(FrameSeconds);
    Log::SetPrinting(false);
    static double firstHeard = 0;
    static const double first = [] {
        const auto start = std::chrono::steady_clock::now();
        const double logged = LoggedMilliseconds();
        Log::WaitForAll();
        firstHeard = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return logged;
    }();
    for (auto _ : state) {
        state.SetIterationTime(LoggedMilliseconds() / 1000);
        state.PauseTiming();
        world.runtime().Step(FrameSeconds);
        state.ResumeTiming();
    }
    Log::WaitForAll();
    Log::SetPrinting(true);
    state.counters["first_ms"] = first;
    state.counters["first_heard_ms"] = firstHeard;
}
BENCHMARK(LoggedException)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

} // namespace
} // namespace Bench
