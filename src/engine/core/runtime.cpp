/*
 * Sets up the one running engine, advances it frame by frame and tears it down. Step moves the
 * shared clock first, then runs the registered work and the world's phases in a fixed order, with
 * zero or more physics steps among them. Hooks, work and notifications go through Guard, so an
 * exception in one is reported and the rest still run. Quit and Fail record an exit code and do
 * not interrupt the frame.
 */
#include "engine/core/runtime.h"

#include <utility>

#include "engine/content/library.h"
#include "engine/content/registry.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/stack_trace.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/register.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tween/player.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

} // namespace

void Detail::Keep(void** slot, std::shared_ptr<void> instance) {
    Runtime& runtime = Runtime::Current();
    *slot = instance.get();
    // The order of this list matters: Release destroys from its end.
    runtime._shared.push_back({slot, std::move(instance)});
}

Runtime::Runtime(Options options) : _options(std::move(options)) {
    if (current) throw std::logic_error("Only one engine can run at a time.");
    Files::RequireFolder(_options.dataFolder);
    // Must precede registry(): Keep finds the runtime through Current(), which throws while this
    // is null.
    current = this;
    Detail::clock = {};
    Random::Seed(_options.seed);
    Files::StartWriter();
    StackTrace::Prepare();
    RegisterEngine(registry());
}

Runtime::~Runtime() {
    // The listeners of what is still being named may need the engine.
    Log::WaitForAll();
    Guard([&] { onQuit(); });
    World& world = Shared<World>();
    world.DestroyEverything();
    // Routines and tweens go while the destroyed objects still have their memory.
    Shared<RoutineRunner>().Clear();
    Shared<Tween::Player>().Clear();
    world.FreeDestroyed();
    Shared<Library>().Clear();
    Preferences::Save();
    Files::WaitForAll();
    Log::WaitForAll();
    Release(_shared);
    Release(_devices);
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

Registry& Runtime::registry() { return Shared<Registry>(); }

void Runtime::Start(std::string_view scene) {
    Guard([&] {
        for (const auto& hook : registry().beforeFirstScene()) Guard(hook);
        // A hook that quits or fails keeps the first scene from opening.
        if (!_exitCode) Shared<World>().OpenFirstScene(scene);
    });
}

void Runtime::Step(float seconds) {
    Detail::Clock& clock = Detail::clock;
    ++clock.frameCount;
    clock.unscaledDeltaTime = seconds > 0 ? seconds : 0;
    // The cap comes before the scale: with a maximum of 0.1 and a scale of 2, a frame of 0.5 adds
    // 0.2 to `time` but 0.5 to `unscaledTime`.
    clock.deltaTime = std::min(clock.unscaledDeltaTime, Time::maximumDeltaTime) * clock.timeScale;
    clock.unscaledTime += clock.unscaledDeltaTime;
    clock.time += clock.deltaTime;

    World& world = Shared<World>();
    RunWork(FrameStep::Input);
    world.ApplySceneRequests();
    world.schedule().StartNew();
    StepPhysics();
    RunWork(FrameStep::PointerEvents);
    world.schedule().Run(Phase::Update);
    Shared<Tween::Player>().Advance();
    Shared<RoutineRunner>().Resume();
    RunWork(FrameStep::Agents);
    RunWork(FrameStep::Animators);
    world.schedule().Run(Phase::LateUpdate);
    world.DestroyDoomed();
    for (const auto step : {FrameStep::Particles, FrameStep::Audio, FrameStep::Layout, FrameStep::Drawing}) {
        RunWork(step);
    }
    Preferences::SaveNewChanges();
    world.FreeDestroyed();
}

void Runtime::StepPhysics() {
    Detail::Clock& clock = Detail::clock;
    RunWork(FrameStep::BeforePhysics);
    const double frameTime = clock.time;
    const float frameDelta = std::exchange(clock.deltaTime, Time::fixedDeltaTime);
    // With a fixed step of 0.02, `fixedTime` at 0 and a frame time of 0.05, this runs at 0.02 and
    // 0.04; the remaining 0.01 counts towards the next frame.
    while (clock.fixedTime + Time::fixedDeltaTime <= frameTime) {
        clock.time = clock.fixedTime += Time::fixedDeltaTime;
        Shared<World>().schedule().Run(Phase::FixedUpdate);
        RunWork(FrameStep::Simulation);
    }
    // During the fixed steps the clock showed fixed time; later phases need the frame's own values
    // back.
    clock.time = frameTime;
    clock.deltaTime = frameDelta;
    RunWork(FrameStep::AfterPhysics);
}

void Runtime::At(FrameStep step, std::function<void()> work) {
    // Held by pointer, so a running function stays put when work added meanwhile makes the vector
    // grow.
    _work.at(static_cast<size_t>(step)).push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void Runtime::RunWork(FrameStep step) {
    // By index: work may bring a new system to life.
    const auto& work = _work.at(static_cast<size_t>(step));
    for (size_t i = 0; i < work.size(); ++i) Guard(*work[i]); // NOLINT(modernize-loop-convert)
}

void Runtime::Quit(int exitCode) {
    // The first nonzero code wins: after 0, a 3 replaces it, and a later 5 is ignored.
    if (_exitCode.value_or(0) == 0) _exitCode = exitCode;
}

void Runtime::Fail(std::string_view reason) {
    if (_exitCode.value_or(0) == 0) Log::Error(reason);
    Quit(1);
}

void Runtime::NotifyPause(bool isPaused) {
    // A repeated notice of the same state does nothing.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    Guard([&] { onPause(isPaused); });
    if (!isPaused) return;
    // The system may end a paused application without a word.
    Log::WaitForAll();
    Preferences::Save();
    Files::WaitForAll();
}

void Runtime::NotifyLowMemory() {
    Guard([&] { onLowMemory(); });
    Files::WaitForAll();
}

void Runtime::Release(std::vector<Kept>& kept) {
    while (!kept.empty()) {
        // Taken off the list before it is destroyed, so a destructor that shares something new can
        // append safely, and the loop releases that too.
        Kept newest = std::move(kept.back());
        kept.pop_back();
        newest.instance.reset();
        *newest.slot = nullptr;
    }
}

} // namespace Engine
