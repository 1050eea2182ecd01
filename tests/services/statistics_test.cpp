/*
 * Checks the random generator, the distributions, the exponential fit and the table output, mostly
 * against values that can be worked out by hand. A fixed seed makes the sampled moments repeat
 * from run to run. StateBefore runs the generator backwards, which lets a test place it one step
 * before an extreme state.
 */
#include <bit>
#include <cmath>

#include "engine/storage/files.h"
#include "services/statistics/distributions.h"
#include "services/statistics/modified_exponential_function.h"
#include "services/statistics/rand64.h"
#include "support/engine_test.h"

namespace Velmora::Statistics {
namespace {

using namespace Engine;
using StatisticsTest = Testing::EngineTest;

/// The state from which one step leads to `x`.
std::int64_t StateBefore(std::uint64_t x) {
    const auto unshiftRight = [&](int bits) {
        // Undoes x ^= x >> bits by doubling the shift until it leaves the 64 bits: 4 takes the
        // shifts 4, 8, 16 and 32, and 21 takes 21 and 42.
        for (; bits < 64; bits *= 2) x ^= x >> bits;
    };
    unshiftRight(4);
    // The generator's shifts are undone last first. This one is its own inverse, since shifting by
    // 35 twice moves every bit out.
    x ^= x << 35;
    unshiftRight(21);
    return std::bit_cast<std::int64_t>(x);
}

TEST_F(StatisticsTest, TheGeneratorKeepsItsSequenceAndItsBounds) {
    Rand64 random(1);
    // One step from state 1 sets bits 35, 31 and 0, which is 0x880000001. That is below the width
    // of the range, so it is added to 10 unchanged.
    EXPECT_EQ(random.Range(10, 10 + (1ULL << 63)), 10 + 0x880000001U);
    random.Update();
    EXPECT_EQ(random.state(), 0x2020088004041U);
    EXPECT_THROW(random.Range(3, 3), std::invalid_argument);

    Rand64 highest(StateBefore(~0ULL));
    // As a double, 2^64 - 1 rounds up to 2^64, so a plain division by 2^64 would give exactly 1.
    EXPECT_LT(highest.NextDouble(), 1);
    EXPECT_EQ(highest.state(), ~0ULL);
    // A state of 0 leads only to 0, so 1 is the smallest that any other state can reach.
    Rand64 lowest(StateBefore(1));
    EXPECT_TRUE(std::isfinite(NormalDistribution::SampleStandard(lowest)));
}

TEST_F(StatisticsTest, DensitiesAndSamplesHaveTheMomentsAskedFor) {
    const auto expectSamples = [](const IDistribution& distribution, double average, double variance) {
        Rand64 random(42);
        const auto sampled = SampleProbabilityDensityAmounts(distribution, random, 100'000);
        EXPECT_NEAR(sampled.xAverage, average, average * 0.02);
        EXPECT_NEAR(sampled.xVariance, variance, variance * 0.05);
    };
    const auto expectBoth = [&](const auto& distribution, double xMin, double average, double variance) {
        SCOPED_TRACE(typeid(distribution).name());
        const auto integrated = CalcProbabilityDensityAmounts(distribution, xMin, 100, 20'000);
        EXPECT_NEAR(integrated.area, 1, 1e-3);
        EXPECT_NEAR(integrated.xAverage, average, 1e-3);
        EXPECT_NEAR(integrated.xVariance, variance, 1e-3);
        expectSamples(distribution, average, variance);
    };
    expectBoth(NormalDistribution(3, 4), -50, 3, 4);
    // The average and the variance are those of the values, not of their logarithms.
    expectBoth(LogNormalDistribution(2, 1), 0, 2, 1);
    expectBoth(ExponentialDistribution(2), 0, 2, 4);
    expectBoth(GammaDistribution(3, 2, 0, 100, 20'000), 0, 3, 2);
    // Average 1 and variance 2 mean a shape of 1 / 2, whose density grows without bound towards 0.
    // The range starts at 0.01, and only the samples are checked.
    expectSamples(GammaDistribution(1, 2, 0.01, 100, 100), 1, 2);

    const float samples[] = {1, 2, 6};
    // The variance divides by the count, not by one less: (4 + 1 + 9) / 3.
    EXPECT_THAT(SampleProbabilityDensityAmounts(samples), testing::FieldsAre(3, testing::FloatEq(14.0f / 3)));
}

TEST_F(StatisticsTest, TheFitStartsFromTheAverageAndRefusesAParameterItHasSpoilt) {
    using Function = ModifiedExponentialFunction;
    EXPECT_FALSE(Function::Approximate(2, 1, 0, 1, 100, 1000));
    // This is exp(-x / 2) at x = 2, the decay of an exponential whose average is 2.
    EXPECT_DOUBLE_EQ(Function::Approximate(2, 1, 1, 1, 100, 1000)->Evaluate(2), std::exp(-1.0));
    EXPECT_THROW(Function::Approximate(2, 1, 2, 1, 100, 1000), std::invalid_argument);
}

TEST_F(StatisticsTest, TablesAreWrittenInTheirForms) {
    DumpFunctions(ExponentialDistribution(2), ModifiedExponentialFunction(1, 1, 3), 0, 4000, 2, dataFolder / "table");
    // The density is 1 / 2 at 0, and at 4000 it is e^-2000 / 2, too small for a double, so 0 is
    // written.
    EXPECT_EQ(Files::Read(dataFolder / "table"), "0, 0.5, 3\n4000, 0, 0\n");

    NormalDistribution::Test();
    Rand64::Test();
    // The random average and count are held only loosely: 0.4 or 0.5 and what follows, and 60000
    // to 69999 filled.
    EXPECT_THAT(TakeLog(Log::Level::Info),
                testing::ElementsAre(testing::StartsWith("[NormalDistribution Test]\nmu=0 sigma=1\n[NormalDistribution "
                                                         "Test]\n0\t0\t0.3989422804014327\n1\t0.1\t"),
                                     testing::MatchesRegex("Average: 0.[45][0-9]* filled=6[0-9]{4}")));
}

} // namespace
} // namespace Velmora::Statistics
