#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace Utils {

struct ByteColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Upper-case RRGGBB, or RRGGBBAA.
std::string ColorToHex(const ByteColor& color, bool withAlpha);
std::string ColorToHex(const Engine::Color& color, bool withAlpha);

/// The markup that shows a sprite inside a line of text.
std::string ToRichSpriteName(std::string_view spriteName);

/// Colours the text, alpha included.
std::string ToRichColorTag(std::string_view text, const Engine::Color& color);
/// Colours the text, without alpha.
std::string WrapColorTag(std::string_view text, const Engine::Color& color);

std::string ToRichSizeTag(std::string_view text, std::string_view size);
std::string WrapSizeTag(std::string_view text, int size);

} // namespace Utils
