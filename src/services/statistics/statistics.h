#pragma once

#include <span>
#include <string>

namespace Velmora::Statistics {

class Rand64;

class IFunction {
public:
    virtual ~IFunction() = default;
    virtual double Evaluate(double x) const = 0;
};

class IDistribution {
public:
    virtual ~IDistribution() = default;
    virtual double Sample(Rand64& random) const = 0;
};

template <class T>
struct Moments {
    T xAverage = 0;
    T xVariance = 0;
};

struct DensityAmounts : Moments<double> {
    double area = 0;
};

/// The trapezoid rule over `sampleCount` evenly spaced points; 0 with fewer than two.
double Integrate(const IFunction& func, double xMin, double xMax, int sampleCount);
/// The function need not be normalised.
DensityAmounts CalcProbabilityDensityAmounts(const IFunction& func, double xMin, double xMax, int sampleCount);
/// The variance divides by the count. No samples give zeros.
Moments<double> SampleProbabilityDensityAmounts(const IDistribution& dist, Rand64& random, int sampleCount);
Moments<float> SampleProbabilityDensityAmounts(std::span<const float> samples);
/// Writes `n` lines of "x, func1, func2". Throws when the file cannot be written.
void DumpFunctions(const IFunction& func1, const IFunction& func2, double xMin, double xMax, int n,
                   const std::string& filaname);

} // namespace Velmora::Statistics
