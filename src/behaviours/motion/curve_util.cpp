/*
 * Weighs a control point by its signed distance u from the parameter, with a tent for degree 1 and
 * three parabolas for degree 2.
 */
#include "behaviours/motion/curve_util.h"

namespace CurveUtil {

float CalculateBasisWeight1(float basisT, float t) {
    const float u = t - basisT;
    return u >= -1 && u < 1 ? 1 - std::abs(u) : 0;
}

float CalculateBasisWeight2(float basisT, float t) {
    // At t = 2.25 the points 1, 2 and 3 weigh 0.03125, 0.6875 and 0.28125, which sum to 1.
    const float u = t - basisT;
    if (u >= -1.5f && u < -0.5f) return 0.5f * (u + 1.5f) * (u + 1.5f);
    if (u >= -0.5f && u < 0.5f) return 0.75f - u * u;
    if (u >= 0.5f && u < 1.5f) return 0.5f * (u - 1.5f) * (u - 1.5f);
    return 0;
}

float CalculateBasisWeight(float basisT, float t, int degree) {
    switch (degree) {
        case 1: return CalculateBasisWeight1(basisT, t);
        case 2: return CalculateBasisWeight2(basisT, t);
        default: return 0;
    }
}

} // namespace CurveUtil
