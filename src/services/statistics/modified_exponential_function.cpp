/*
 * Evaluates a stretched exponential curve and searches for parameters that match a wanted average
 * and variance. Each pass builds a curve, measures its moments numerically and derives the next
 * parameters from the two errors.
 */
#include "services/statistics/modified_exponential_function.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"

namespace Velmora::Statistics {

using namespace Engine;

ModifiedExponentialFunction::ModifiedExponentialFunction(double a, double b, double c) : _a(a), _b(b), _c(c) {
    if (a <= 0 || b <= 0 || c <= 0) throw std::invalid_argument("a, b, c must > 0");
}

double ModifiedExponentialFunction::Evaluate(double x) const { return _c * std::exp(-_a * std::pow(x, _b)); }

std::optional<ModifiedExponentialFunction> ModifiedExponentialFunction::Approximate(double average, double variance,
                                                                                    int iteration, double k,
                                                                                    double xMax, int sampleCount) {
    const double deviation = std::sqrt(variance);
    // The search starts from a plain exponential, whose mean over 0 to infinity is `average`.
    double a = 1 / average;
    double b = 1;
    std::optional<ModifiedExponentialFunction> fitted;
    for (int i = 0; i < iteration; ++i) {
        // The height can stay 1 because the measured moments are divided by the area.
        fitted.emplace(a, b, 1);
        const DensityAmounts measured = CalcProbabilityDensityAmounts(*fitted, 0, xMax, sampleCount);
        const double measuredDeviation = std::sqrt(measured.xVariance);
        const double averageError = average - measured.xAverage;
        const double deviationError = deviation - measuredDeviation;
        Log::Info("{}\tsd1={} avg1={} sd={} avg={}\ta={} b={} E={}", i, measuredDeviation, measured.xAverage, deviation,
                  average, a, b, std::hypot(averageError, deviationError));
        b = b * deviationError * k;
        a = a * averageError * k;
    }
    // This is the curve the last pass measured and logged; the parameters computed after it are
    // dropped.
    return fitted;
}

} // namespace Velmora::Statistics
