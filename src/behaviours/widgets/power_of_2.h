#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace Quillmoor::PowerOf2 {

/// Entry k stands for 10 to the power 3k.
inline constexpr std::array<std::string_view, 7> suffix{"", "k", "M", "G", "T", "P", "E"};

inline constexpr std::array colors{
    Engine::Color::FromBytes(255, 232, 18), Engine::Color::FromBytes(15, 184, 217),
    Engine::Color::FromBytes(200, 14, 104), Engine::Color::FromBytes(159, 202, 0),
    Engine::Color::FromBytes(38, 96, 172),  Engine::Color::FromBytes(234, 84, 25),
    Engine::Color::FromBytes(0, 132, 66),   Engine::Color::FromBytes(240, 138, 55),
    Engine::Color::FromBytes(0, 145, 248),  Engine::Color::FromBytes(103, 0, 204),
};

/// Entry i is 2 to the power i, except that the first is 0 and the last is the largest value there is.
inline constexpr std::array<std::uint64_t, 65> pow2s = [] {
    std::array<std::uint64_t, 65> powers{};
    for (int i = 1; i < 64; ++i) powers[i] = std::uint64_t{1} << i;
    powers.back() = std::numeric_limits<std::uint64_t>::max();
    return powers;
}();

/// In full up to 2048; beyond that cut, not rounded: 65536 gives "65k".
std::string ToPowerOf2Str(std::uint64_t num);

/// Exponent 1 has the first colour, and they repeat in both directions.
Engine::Color GetColor(int pow);
/// That colour at full brightness.
Engine::Color GetEmmisionColor(int pow);

} // namespace Quillmoor::PowerOf2
