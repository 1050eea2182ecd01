#pragma once

#include "services/statistics/statistics.h"

// Each can be evaluated as a density and sampled. Its `Test` logs a table of it and its measured moments.
namespace Velmora::Statistics {

class NormalDistribution final : public IDistribution, public IFunction {
public:
    NormalDistribution(double average, double variance);

    static double Evaluate(double x, double mu, double sigma);
    double Evaluate(double x) const override { return Evaluate(x, mu, sigma); }
    /// With a mean of 0 and a variance of 1.
    static double SampleStandard(Rand64& random);
    double Sample(Rand64& random) const override { return SampleStandard(random) * sigma + mu; }
    static void Test();

    double mu;
    double sigma;
};

class LogNormalDistribution final : public IDistribution, public IFunction {
public:
    /// The moments are its own, not its logarithm's.
    LogNormalDistribution(double average, double variance);

    double Evaluate(double x) const override;
    double Sample(Rand64& random) const override;
    static void Test();

    /// Of its logarithm.
    double mu;
    double sigma;
};

class ExponentialDistribution final : public IDistribution, public IFunction {
public:
    explicit ExponentialDistribution(double average) : _average(average) {}

    double Evaluate(double x) const override;
    double Sample(Rand64& random) const override;
    static void Test();

private:
    double _average;
};

class GammaDistribution final : public IDistribution, public IFunction {
public:
    /// Its density is scaled to an area of 1 between `xMin` and `xMax`; its samples are not confined to them.
    GammaDistribution(double average, double variance, double xMin, double xMax, int division);

    double Evaluate(double x) const override;
    /// Throws unless the average and the variance were finite and above 0.
    double Sample(Rand64& random) const override;
    static void Test(double average, double variance, double xMin, double xMax, int division);

private:
    double _theta;
    double _k;
    double _normalizeFactor = 1;
};

} // namespace Velmora::Statistics
