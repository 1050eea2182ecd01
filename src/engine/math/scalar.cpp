/*
 * Compares and wraps floats; PingPong and DeltaAngle are both built on Repeat.
 */
#include "engine/math/scalar.h"

#include <algorithm>

namespace Engine::Math {

bool Approximately(float a, float b) {
    constexpr float Floor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Floor);
}

float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

} // namespace Engine::Math
