/*
 * Converts colours to and from hexadecimal text by way of bytes, so a channel between 0 and 1
 * survives the round trip only to the nearest 1/255.
 */
#include "engine/math/color.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

#include "engine/math/scalar.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays at 255 when the text has three channels.
    std::array channels{255, 255, 255, 255};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
        channels[i] = static_cast<int>(digits == 1 ? value * 17 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    const auto toByte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", toByte(r), toByte(g), toByte(b), toByte(a));
}

} // namespace Engine
