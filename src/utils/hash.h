/*
 * Lets cells key unordered containers by folding their coordinates, in axis order, into one
 * number.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/vector.h"

namespace Utils {

/// `std::hash`, extended to cells.
template <class T>
struct Hash : std::hash<T> {};

template <glm::length_t N>
struct Hash<glm::vec<N, int>> {
    std::size_t operator()(const glm::vec<N, int>& cell) const {
        constexpr std::size_t Prime = 1'000'003;
        std::size_t hash = 0;
        // Order counts: (1, 2) gives 1000005 and (2, 1) gives 2000007.
        for (glm::length_t axis = 0; axis < N; ++axis) hash = hash * Prime + static_cast<unsigned>(cell[axis]);
        return hash;
    }
};

} // namespace Utils
