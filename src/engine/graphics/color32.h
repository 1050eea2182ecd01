/*
 * Packs a float colour into four bytes, implicitly from `Color` but back only through `ToColor`.
 */
#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/scalar.h"

namespace Engine {

/// A colour as pixels and vertices store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    // Clamping keeps shares outside 0 to 1 from wrapping; 0.5 becomes 127.5 + 0.5 = 128.
    static constexpr uint8_t Byte(float share) { return uint8_t(Math::ToInt(Math::Clamp01(share) * 255 + 0.5f)); }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace Engine
