/*
 * Produces uniform doubles and bounded integers from a single 64-bit state. Each draw advances the
 * state first, so equal nonzero seeds give equal sequences.
 */
#include "services/statistics/rand64.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace Velmora::Statistics {

using namespace Engine;

namespace {

/// In units of 100 ns since the first day of year 1.
std::int64_t TicksNow() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return (time_point_cast<Ticks>(system_clock::now()) - sys_days(year(1) / January / 1)).count();
}

} // namespace

// Zero would stay zero through every `Update`, so it cannot serve as a state; a nonzero state
// never becomes zero, because each xor-shift step can be undone.
Rand64::Rand64(std::int64_t seed) : _x(static_cast<std::uint64_t>(seed != 0 ? seed : TicksNow())) {}

void Rand64::Update() {
    _x ^= _x >> 21;
    _x ^= _x << 35;
    _x ^= _x >> 4;
}

double Rand64::NextDouble() {
    Update();
    // The highest thousand or so states round up to 1.
    return std::min(static_cast<double>(_x - 1) * 0x1p-64, std::nextafter(1.0, 0.0));
}

std::uint64_t Rand64::Range(std::uint64_t min, std::uint64_t maxExclusive) {
    if (maxExclusive <= min) throw std::invalid_argument("The range is empty.");
    Update();
    return min + _x % (maxExclusive - min);
}

void Rand64::Test() {
    constexpr int Count = 100'000;
    Rand64 random;
    std::vector<bool> isFilled(Count);
    double sum = 0;
    for (int i = 0; i < Count; ++i) {
        const double draw = random.NextDouble();
        sum += draw;
        // `draw` is below 1, so the index stays below `Count`. Uniform draws should fill about 63%
        // of the slots, since many land on one already taken.
        isFilled.at(static_cast<size_t>(draw * Count)) = true;
    }
    Log::Info("Average: {} filled={}", sum / Count, std::ranges::count(isFilled, true));
}

} // namespace Velmora::Statistics
