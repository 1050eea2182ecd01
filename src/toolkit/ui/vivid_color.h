/*
 * Defines a fixed palette both as named constants and as an array, and picks from the array by a
 * wrapping index, so callers can colour a running series of items.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/color.h"
#include "utils/indices.h"

/// A palette of ten bright colours.
namespace Quillmoor::VividColor {

constexpr Engine::Color C(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Engine::Color::FromBytes(red, green, blue);
}

inline constexpr Engine::Color red = C(255, 0, 64);
inline constexpr Engine::Color green = C(32, 192, 64);
inline constexpr Engine::Color blue = C(64, 128, 255);
inline constexpr Engine::Color yellow = C(255, 192, 64);
inline constexpr Engine::Color pink = C(255, 0, 160);
inline constexpr Engine::Color lightGreen = C(128, 255, 128);
inline constexpr Engine::Color navy = C(64, 32, 160);
inline constexpr Engine::Color orange = C(255, 128, 32);
inline constexpr Engine::Color purple = C(128, 64, 255);
inline constexpr Engine::Color lightBlue = C(128, 224, 255);

// The order decides which colour an index gives.
inline constexpr std::array colors{red, green, blue, yellow, pink, lightGreen, navy, orange, purple, lightBlue};

/// Wraps around the palette; throws for an index below -10.
inline Engine::Color GetVividColor(int index) {
    // Wider than int, so that adding it to the largest index cannot overflow.
    constexpr long long Count = colors.size();
    const long long shifted = index + Count;
    // 12 becomes 22 and then 2, blue; -1 becomes 9, lightBlue. -11 becomes -1, which skips the
    // remainder and so reaches the check still negative.
    return colors[Utils::CheckIndex(shifted < 0 ? shifted : shifted % Count, Count)];
}

} // namespace Quillmoor::VividColor
