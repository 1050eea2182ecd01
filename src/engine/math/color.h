/*
 * Holds a colour as four floats, with arithmetic channel by channel and a set of named constants.
 * The constructors and operators do not clamp, so results may leave 0..1 until ToHex brings them
 * back into range.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Red, green and blue as authored (sRGB) and a straight alpha, each nominally 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Zero makes a default colour equal to Colors::Clear, whereas the constructor given three
    // channels makes an opaque one.
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// Eight upper-case digits, RRGGBBAA.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly, so a colour that has been through arithmetic may differ from
    // the constant it looks like.
    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Alpha is added too: the sum of two opaque colours has an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 1, 0};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Magenta{1, 0, 1};
} // namespace Colors

} // namespace Engine
