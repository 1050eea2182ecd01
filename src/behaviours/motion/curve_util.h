#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "engine/math/vector.h"

/// Uniform B-splines of degree 1 or 2, with knots at the integers and each basis centred on its point's index.
namespace CurveUtil {

float CalculateBasisWeight1(float basisT, float t);
float CalculateBasisWeight2(float basisT, float t);
/// 0 for any degree but 1 and 2.
float CalculateBasisWeight(float basisT, float t, int degree);

/// A closed curve wraps round its points; an open one holds its end points beyond its ends. Throws without points.
template <glm::length_t N>
glm::vec<N, float> EvaluateSpline(std::span<const glm::vec<N, float>> points, float t, int degree, bool cyclic) {
    if (points.empty()) throw std::invalid_argument("A spline needs at least one point.");
    const int count = static_cast<int>(points.size());
    const auto pointAt = [&](int k) {
        if (k < 0) return points[static_cast<size_t>(cyclic ? std::max(k + count, 0) : 0)];
        if (k >= count) return points[static_cast<size_t>(cyclic ? k % count : count - 1)];
        return points[static_cast<size_t>(k)];
    };
    const int first = Engine::Math::CeilToInt(t - static_cast<float>(degree + 1) * 0.5f);
    glm::vec<N, float> sum(0);
    for (int k = first; k <= first + degree; ++k) {
        sum += CalculateBasisWeight(static_cast<float>(k), t, degree) * pointAt(k);
    }
    return sum;
}

template <glm::length_t N>
glm::vec<N, float> EvaluateSpline(const std::vector<glm::vec<N, float>>& points, float t, int degree, bool cyclic) {
    return EvaluateSpline(std::span<const glm::vec<N, float>>(points), t, degree, cyclic);
}

/// count × `div` + 1 samples, `div` to each point. Throws without points or divisions.
template <glm::length_t N>
std::vector<glm::vec<N, float>> GenerateBSpline(std::span<const glm::vec<N, float>> points, int div, int degree,
                                                bool cyclic) {
    if (points.empty()) throw std::invalid_argument("A spline needs at least one point.");
    if (div <= 0) throw std::invalid_argument("A spline needs at least one division.");
    const float start = cyclic ? 0 : -0.5f;
    const int samples = static_cast<int>(points.size()) * div + 1;
    std::vector<glm::vec<N, float>> curve;
    curve.reserve(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        curve.push_back(
            EvaluateSpline(points, start + static_cast<float>(i) / static_cast<float>(div), degree, cyclic));
    }
    return curve;
}

template <glm::length_t N>
std::vector<glm::vec<N, float>> GenerateBSpline(const std::vector<glm::vec<N, float>>& points, int div, int degree,
                                                bool cyclic) {
    return GenerateBSpline(std::span<const glm::vec<N, float>>(points), div, degree, cyclic);
}

} // namespace CurveUtil
