#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A character or an inline sprite, with the style that the tags around it give.
struct TextSymbol {
    char32_t character = 0;
    float size = 0;
    /// None takes the label's colour.
    std::optional<Color> color;
    /// Set in place of `character`.
    std::string spriteName;
};

/// Replaces `symbols` by the characters of `text`.
void ReadPlainText(std::string_view text, float size, std::vector<TextSymbol>& symbols);

/// The same, obeying <sprite name="X">, <color=#RRGGBB[AA]> and <size=N> (or N%, +N, -N). One of these with a bad value
/// changes nothing and is not shown; anything else between angle brackets is ordinary text.
void ReadRichText(std::string_view text, float size, std::vector<TextSymbol>& symbols);

} // namespace Engine
