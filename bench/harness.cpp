#include "harness.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

/// A frame's, on the main thread: the engine's writer thread allocates as it prints a save, beside any frame.
thread_local std::size_t allocations = 0;

} // namespace

// Kept out of line so that the compiler does not pair `new` with `free`, or `malloc` with `delete`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Bench {

EmptyWorld::EmptyWorld() : _runtime({.contentFolders = {Testing::InProject("assets")}, .dataFolder = _data.path()}) {
    _runtime.Start();
}

long ResidentMiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

std::size_t AllocationCount() { return allocations; }

void MeasureFrames(benchmark::State& state, Engine::Runtime& runtime) {
    for (int frame = 0; frame < 10; ++frame) runtime.Step(FrameSeconds);
    const std::size_t before = AllocationCount();
    for (auto _ : state) runtime.Step(FrameSeconds);
    const auto made = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

} // namespace Bench
