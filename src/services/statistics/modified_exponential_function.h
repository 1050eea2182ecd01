#pragma once

#include <optional>

#include "services/statistics/statistics.h"

namespace Velmora::Statistics {

/// c * exp(-a * x^b).
class ModifiedExponentialFunction final : public IFunction {
public:
    /// Throws unless all three are above 0.
    ModifiedExponentialFunction(double a, double b, double c);

    double Evaluate(double x) const override;

    /// Tries to fit a and b to the moments over 0..xMax, and logs each pass. A pass multiplies each by `k` times its
    /// error; if that leaves one at or below 0, the next pass throws. Nothing without a pass.
    static std::optional<ModifiedExponentialFunction> Approximate(double average, double variance, int iteration,
                                                                  double k, double xMax, int sampleCount);

private:
    double _a;
    double _b;
    double _c;
};

} // namespace Velmora::Statistics
