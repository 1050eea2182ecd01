/*
 * Derives integers, floats and points from one shared 64-bit generator, so each draw shifts the
 * results of those that follow.
 */
#include "engine/math/random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this engine's output but not its distributions', so the ranges below are derived by hand.
std::mt19937_64 generator;

template <glm::length_t N>
glm::vec<N, float> InsideUnitBall(float minSqrLength = 0) {
    // Points outside the ball are drawn again, so the number of draws per call varies.
    while (true) {
        glm::vec<N, float> point;
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = Range(-1.0f, 1.0f);
        const float sqrLength = Math::SqrLength(point);
        if (sqrLength <= 1 && sqrLength >= minSqrLength) return point;
    }
}

} // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

int Range(int min, int max) {
    // 64 bits hold the span even from the lowest int to the highest.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

float Value() {
    constexpr int Bits = 24;
    // Floats hold 24-bit integers exactly, so the largest draw, 16777215, divides to exactly 1.
    return static_cast<float>(generator() >> (64 - Bits)) / static_cast<float>((1 << Bits) - 1);
}

Vector2 InsideUnitCircle() { return InsideUnitBall<2>(); }

Vector3 OnUnitSphere() { return glm::normalize(InsideUnitBall<3>(1e-4f)); }

} // namespace Engine::Random
