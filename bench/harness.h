#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "support/folders.h"

namespace Bench {

inline constexpr float FrameSeconds = 1.0f / 60;

/// A started, headless engine on the shipped content, with an empty scene.
class EmptyWorld {
public:
    EmptyWorld();
    Engine::Runtime& runtime() { return _runtime; }

private:
    Testing::TemporaryFolder _data;
    Engine::Runtime _runtime;
};

using Engine::Time::ThreadMicroseconds;

/// The process's resident memory.
long ResidentMiB();

/// Calls of operator new on this thread so far.
std::size_t AllocationCount();

/// Warms up, then runs one frame for each iteration and reports the allocations per frame.
void MeasureFrames(benchmark::State& state, Engine::Runtime& runtime);

} // namespace Bench
