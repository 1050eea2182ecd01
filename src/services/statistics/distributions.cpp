/*
 * Evaluates and samples normal, log-normal, exponential and gamma distributions. The log-normal
 * and gamma samplers both start from the normal's standard draw. Each test runs through one helper
 * that tabulates the density, then logs moments integrated from it beside moments of random
 * samples, so the two can be compared.
 */
#include "services/statistics/distributions.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "engine/core/log.h"
#include "services/statistics/rand64.h"

namespace Velmora::Statistics {

using namespace Engine;

namespace {

constexpr int TestCount = 131072;

struct TestPlan {
    // Row i stands for x = i / 10, so 1 leaves out x = 0, where a gamma density with a shape below
    // 1 is infinite.
    int firstRow;
    std::string_view separator;
    double xMin;
    double xMax;
    int pointCount = TestCount;
};

template <class Distribution>
void LogTest(std::string text, const Distribution& distribution, const TestPlan& plan) {
    for (int i = plan.firstRow; i <= 100; ++i) {
        const double x = i / 10.0;
        text += fmt::format("{1}{0}{2}{0}{3}\n", plan.separator, i, x, distribution.Evaluate(x));
    }
    Rand64 random;
    const auto integrated = CalcProbabilityDensityAmounts(distribution, plan.xMin, plan.xMax, plan.pointCount);
    const auto sampled = SampleProbabilityDensityAmounts(distribution, random, TestCount);
    Log::Info("{}[Integration]\narea: {}\nxAverage: {}\nxVariance: {}\n[Sampling]\nxAverage: {}\nxVariance: {}\n", text,
              integrated.area, integrated.xAverage, integrated.xVariance, sampled.xAverage, sampled.xVariance);
}

/// Marsaglia and Tsang's method, for a shape of at least 1 and a scale of 1.
double SampleGamma(double shape, Rand64& random) {
    const double d = shape - 1.0 / 3;
    const double c = 1 / std::sqrt(9 * d);
    while (true) {
        const double normal = NormalDistribution::SampleStandard(random);
        const double v = std::pow(1 + c * normal, 3);
        if (v <= 0) continue;
        if (std::log(random.NextDouble()) < normal * normal / 2 + d * (1 - v + std::log(v))) return d * v;
    }
}

} // namespace

NormalDistribution::NormalDistribution(double average, double variance) : mu(average), sigma(std::sqrt(variance)) {}

double NormalDistribution::Evaluate(double x, double mu, double sigma) {
    constexpr double SqrtTwoPi = 2.5066282746310002;
    const double z = (x - mu) / sigma;
    return std::exp(-0.5 * z * z) / (sigma * SqrtTwoPi);
}

// Box-Muller: two uniform draws give one normal value. A first draw of 0 is raised to the smallest
// positive double to keep its logarithm finite.
double NormalDistribution::SampleStandard(Rand64& random) {
    const double u1 = std::max(random.NextDouble(), std::numeric_limits<double>::denorm_min());
    const double u2 = random.NextDouble();
    return std::sqrt(-2 * std::log(u1)) * std::sin(2 * std::numbers::pi * u2);
}

void NormalDistribution::Test() {
    const NormalDistribution normal(0, 1);
    LogTest(fmt::format("{0}mu={1} sigma={2}\n{0}", "[NormalDistribution Test]\n", normal.mu, normal.sigma), normal,
            {0, "\t", -10, 10});
}

// Solves for the logarithm's parameters: an average and a variance of 1 give mu = -ln(2) / 2,
// about -0.347, and sigma = sqrt(ln 2), about 0.833.
LogNormalDistribution::LogNormalDistribution(double average, double variance)
    : mu(std::log(average * average / std::sqrt(average * average + variance))),
      sigma(std::sqrt(std::log(variance / (average * average) + 1))) {}

double LogNormalDistribution::Evaluate(double x) const {
    return x > 0 ? NormalDistribution::Evaluate(std::log(x), mu, sigma) / x : 0;
}

double LogNormalDistribution::Sample(Rand64& random) const {
    return std::exp(NormalDistribution::SampleStandard(random) * sigma + mu);
}

void LogNormalDistribution::Test() {
    const LogNormalDistribution logNormal(1, 1);
    LogTest(fmt::format("[LogNormalDistribution Test]\nmu={} sigma={}\n", logNormal.mu, logNormal.sigma), logNormal,
            {1, ", ", 9.765625e-7, 1000, 2 * TestCount});
}

double ExponentialDistribution::Evaluate(double x) const {
    const double lambda = 1 / _average;
    return lambda * std::exp(-lambda * x);
}

// Inverts the cumulative distribution. `NextDouble` stays below 1, so the logarithm's argument
// stays above 0; a draw of 0.5 with an average of 2 gives about 1.386.
double ExponentialDistribution::Sample(Rand64& random) const { return -_average * std::log(1 - random.NextDouble()); }

void ExponentialDistribution::Test() {
    LogTest("[ExponentialDistribution Test]\n", ExponentialDistribution(2), {0, "\t", 0, 100});
}

// An average of 2 and a variance of 1 give theta = 0.5 and k = 4. `_k` reads `_theta`, so `_theta`
// must stay declared first.
GammaDistribution::GammaDistribution(double average, double variance, double xMin, double xMax, int division)
    : _theta(variance / average), _k(average / _theta) {
    // `Evaluate` still uses the initial factor of 1 here, so this measures the raw curve. With k
    // below 1, `xMin` must be above 0, or the infinite end point makes the factor 0.
    _normalizeFactor = 1 / Integrate(*this, xMin, xMax, division);
}

double GammaDistribution::Evaluate(double x) const {
    return _normalizeFactor * std::pow(x, _k - 1) * std::exp(-x / _theta);
}

double GammaDistribution::Sample(Rand64& random) const {
    // Written as a negation so that NaN is refused too; with a NaN or infinite shape the rejection
    // loop would never accept.
    if (!(_k > 0 && _theta > 0 && std::isfinite(_k))) throw std::domain_error("The distribution has no samples.");
    if (_k >= 1) return SampleGamma(_k, random) * _theta;
    // The rejection method needs a shape of at least 1, so a k of 0.5 draws with 1.5 and scales
    // the result by a uniform draw squared.
    const double wider = SampleGamma(_k + 1, random);
    return wider * std::pow(random.NextDouble(), 1 / _k) * _theta;
}

void GammaDistribution::Test(double average, double variance, double xMin, double xMax, int division) {
    LogTest("[GammaDistribution Test]\n", GammaDistribution(average, variance, xMin, xMax, division),
            {1, ", ", xMin, xMax});
}

} // namespace Velmora::Statistics
