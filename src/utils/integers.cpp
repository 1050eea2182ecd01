/*
 * Stateless integer arithmetic: powers, interpolation, centre-out indexing and growth by a rounded
 * square root. The signed power runs on the unsigned one, and the accumulating growth takes single
 * steps of the sequential one.
 */
#include "utils/integers.h"

#include "engine/math/scalar.h"
#include "utils/indices.h"

namespace Utils {
using namespace Engine;

std::uint64_t Pow(std::uint64_t self, int pow) {
    if (pow < 0) return self;
    std::uint64_t result = 1;
    // One round per bit of the exponent: for 5, the result takes `self`, skips its square and
    // takes its fourth power.
    for (; pow > 0; pow /= 2, self *= self) {
        if (pow % 2 == 1) result *= self;
    }
    return result;
}

int Pow(int self, int pow) { return static_cast<int>(Pow(static_cast<std::uint64_t>(self), pow)); }

int Lerp(int min, int max, float t) {
    if (min == max) return min;
    // Widening first keeps `max - min` from overflowing an int.
    const auto span = static_cast<float>(static_cast<long long>(max) - min);
    const double distance = Math::Round(Math::Clamp01(t) / (1 / span));
    return Math::ToInt(min + distance);
}

int SelectIndexFromCenter(int length, int index) {
    const long long center = length / 2;
    const bool isEvenLength = length % 2 == 0;
    // An even length has two middle cells and starts at the lower one: length 4 gives 1, 2, 0, 3.
    const long long position =
        index % 2 == 0 ? center - index / 2 - (isEvenLength ? 1 : 0) : center + index / 2 + (isEvenLength ? 0 : 1);
    return static_cast<int>(CheckIndex(position, length));
}

} // namespace Utils

namespace GameMath {
using namespace Engine;

int MultiplyRootBySequentially(int currentValue, int repeatCount, float rootBase) {
    const float root = std::sqrt(rootBase);
    for (int i = 0; i < repeatCount; ++i) currentValue = Math::RoundToInt(root * static_cast<float>(currentValue));
    return currentValue;
}

int MultiplyRootByToInitialValueRepeatedly(int initialValue, int repeatCount, float rootBase) {
    int value = initialValue;
    for (int i = 0; i < repeatCount; ++i) {
        // The sum is formed in 64 bits and then clamped to int; 10 with base 4 goes to 30, then
        // 90.
        value = Math::Saturate(static_cast<long long>(value) + MultiplyRootBySequentially(value, 1, rootBase));
    }
    return value;
}

} // namespace GameMath
