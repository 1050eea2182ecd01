#pragma once

#include <cstddef>
#include <stdexcept>

namespace Utils {

/// Gives `index` back when it lies in 0 to `count` - 1, and throws otherwise.
inline std::size_t CheckIndex(long long index, long long count) {
    if (index < 0 || index >= count) throw std::out_of_range("Index is out of range.");
    return static_cast<std::size_t>(index);
}

/// Gives `axis` back when it is 0 (x), 1 (y) or 2 (z), and throws otherwise.
inline int CheckAxis(int axis) {
    if (axis < 0 || axis > 2) throw std::out_of_range("Invalid Vector3 index!");
    return axis;
}

} // namespace Utils
