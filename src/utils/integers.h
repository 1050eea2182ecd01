#pragma once

#include <cstdint>

namespace Utils {

/// Wraps on overflow. A negative exponent gives `self`.
int Pow(int self, int pow);
std::uint64_t Pow(std::uint64_t self, int pow);

/// From `min` at 0 to `max` at 1; the distance from `min` is rounded half to even.
int Lerp(int min, int max, float t);

/// Visits a row from its centre outward: for length 5 the indices 0 to 4 give 2, 3, 1, 4, 0.
int SelectIndexFromCenter(int length, int index);

} // namespace Utils

namespace GameMath {

/// Multiplies by the square root of `rootBase` again and again, rounding every step half to even.
int MultiplyRootBySequentially(int currentValue, int repeatCount, float rootBase);

/// Adds that same rounded product to the running value again and again.
int MultiplyRootByToInitialValueRepeatedly(int initialValue, int repeatCount, float rootBase);

} // namespace GameMath
