/*
 * Shortens large numbers with a suffix and picks colours by exponent.
 */
#include "behaviours/widgets/power_of_2.h"

#include <algorithm>

namespace Quillmoor::PowerOf2 {
using namespace Engine;

std::string ToPowerOf2Str(std::uint64_t num) {
    constexpr std::uint64_t LargestInFull = 2048;
    std::string digits = std::to_string(num);
    if (num <= LargestInFull) return digits;
    // The longest numbers have 20 digits and so exponent 19: two digits stay, and entry 6 follows.
    const size_t exponent = digits.size() - 1;
    return digits.substr(0, exponent % 3 + 1).append(suffix[exponent / 3]);
}

Color GetColor(int pow) {
    constexpr int Count = colors.size();
    // The remainder can be as low as 1 - Count, and the sum keeps it from going negative: 0 gives
    // index 9.
    return colors[(pow % Count + 2 * Count - 1) % Count];
}

Color GetEmmisionColor(int pow) {
    const Color color = GetColor(pow);
    const float value = std::max({color.r, color.g, color.b});
    return {color.r / value, color.g / value, color.b / value};
}

} // namespace Quillmoor::PowerOf2
