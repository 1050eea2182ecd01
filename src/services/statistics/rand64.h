#pragma once

#include <cstdint>

namespace Velmora::Statistics {

/// A 64-bit xorshift generator, apart from the engine's.
class Rand64 {
public:
    /// 0 takes the seed from the clock.
    explicit Rand64(std::int64_t seed = 0);

    std::uint64_t state() const { return _x; }
    void Update();
    /// From 0 up to, but never, 1.
    double NextDouble();
    /// Throws when the range is empty.
    std::uint64_t Range(std::uint64_t min, std::uint64_t maxExclusive);

    /// Logs the mean of many draws and how evenly they spread.
    static void Test();

private:
    std::uint64_t _x;
};

} // namespace Velmora::Statistics
