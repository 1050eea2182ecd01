/*
 * Measures functions and samples by their mean and variance. One weighted trapezoid sum serves the
 * area, the mean and the variance of a function, while one accumulator serves samples, whether
 * drawn from a distribution or given as a span. Function dumps use the same evenly spaced points
 * as the integration.
 */
#include "services/statistics/statistics.h"

#include <fmt/core.h>

#include "engine/storage/files.h"

namespace Velmora::Statistics {

using namespace Engine;

namespace {

// Both ends are included: 5 points over 0..10 are 0, 2.5, 5, 7.5 and 10. A single point would
// divide by zero, so it is `xMin`.
double PointAt(double xMin, double xMax, int index, int count) {
    return count < 2 ? xMin : xMin + (xMax - xMin) * index / (count - 1);
}

/// The integral of `weight(x)` times the function.
template <class Weight>
double IntegrateWeighted(const IFunction& func, double xMin, double xMax, int count, Weight weight) {
    if (count < 2) return 0;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const double x = PointAt(xMin, xMax, i, count);
        // The end points border one interval and the inner ones two, hence the half weight.
        sum += weight(x) * func.Evaluate(x) * (i == 0 || i == count - 1 ? 0.5 : 1);
    }
    return sum * (xMax - xMin) / (count - 1);
}

template <class Draw>
Moments<double> MomentsOf(int count, Draw draw) {
    if (count <= 0) return {};
    double sum = 0;
    double sumOfSquares = 0;
    for (int i = 0; i < count; ++i) {
        const double sample = draw(i);
        sum += sample;
        sumOfSquares += sample * sample;
    }
    // The mean of the squares less the square of the mean: samples 1 and 3 give 2 and 5 - 4 = 1.
    const double mean = sum / count;
    return {mean, sumOfSquares / count - mean * mean};
}

} // namespace

double Integrate(const IFunction& func, double xMin, double xMax, int sampleCount) {
    return IntegrateWeighted(func, xMin, xMax, sampleCount, [](double) { return 1.0; });
}

DensityAmounts CalcProbabilityDensityAmounts(const IFunction& func, double xMin, double xMax, int sampleCount) {
    // Dividing by the area is what lets the function be unnormalised. The mean has to come before
    // the variance, whose weight uses it. Fewer than two points give an area of 0 and NaN moments.
    const double area = Integrate(func, xMin, xMax, sampleCount);
    const auto meanOf = [&](auto weight) { return IntegrateWeighted(func, xMin, xMax, sampleCount, weight) / area; };
    const double mean = meanOf([](double x) { return x; });
    return {{mean, meanOf([&](double x) { return (x - mean) * (x - mean); })}, area};
}

Moments<double> SampleProbabilityDensityAmounts(const IDistribution& dist, Rand64& random, int sampleCount) {
    return MomentsOf(sampleCount, [&](int) { return dist.Sample(random); });
}

Moments<float> SampleProbabilityDensityAmounts(std::span<const float> samples) {
    // Sums in double and narrows only the results, which limits rounding over many samples.
    const auto moments = MomentsOf(static_cast<int>(samples.size()), [&](int i) { return samples[i]; });
    return {static_cast<float>(moments.xAverage), static_cast<float>(moments.xVariance)};
}

void DumpFunctions(const IFunction& func1, const IFunction& func2, double xMin, double xMax, int n,
                   const std::string& filaname) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        const double x = PointAt(xMin, xMax, i, n);
        text += fmt::format("{}, {}, {}\n", x, func1.Evaluate(x), func2.Evaluate(x));
    }
    Files::Replace(filaname, text);
}

} // namespace Velmora::Statistics
