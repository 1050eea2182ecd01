/*
 * Builds rich text markup for colours, sizes and sprites. Float colours are turned into bytes
 * first, so both colour types share one hex formatter, and both colour tags share one helper that
 * differs only in alpha. Text is inserted as it is, so markup inside it stays markup.
 */
#include "utils/rich_text.h"

#include <fmt/core.h>

#include "engine/math/scalar.h"

namespace Utils {
using namespace Engine;

namespace {

// Clamping comes before the cast because a byte would wrap: a channel of 2 would give 510 and end
// as 254.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Math::RoundToInt(Math::Clamp01(channel) * 255)); }

std::string ColorTag(std::string_view text, const Color& color, bool withAlpha) {
    return fmt::format("<color=#{0}>{1}</color>", ColorToHex(color, withAlpha), text);
}

} // namespace

std::string ColorToHex(const ByteColor& color, bool withAlpha) {
    // Two padded digits per channel keep the length fixed: 10 becomes 0A, not A.
    const std::string opaque = fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
    return withAlpha ? fmt::format("{}{:02X}", opaque, color.a) : opaque;
}

std::string ColorToHex(const Color& color, bool withAlpha) {
    return ColorToHex(ByteColor{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, withAlpha);
}

std::string ToRichSpriteName(std::string_view spriteName) { return fmt::format("<sprite name=\"{0}\">", spriteName); }

std::string ToRichColorTag(std::string_view text, const Color& color) { return ColorTag(text, color, true); }

std::string WrapColorTag(std::string_view text, const Color& color) { return ColorTag(text, color, false); }

// The size is passed through as text, so a value such as 50% works as well as a plain number.
std::string ToRichSizeTag(std::string_view text, std::string_view size) {
    return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string WrapSizeTag(std::string_view text, int size) { return ToRichSizeTag(text, std::to_string(size)); }

} // namespace Utils
