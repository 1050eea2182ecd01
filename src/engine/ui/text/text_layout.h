#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace Engine {

/// Symbols broken into lines. x runs from the start of each line, y up from the top of the block.
class TextLayout {
public:
    struct Placement {
        /// Index of the symbol.
        int symbol = 0;
        Glyph glyph;
        /// Where the symbol's own pen stands, and how far its room reaches from there.
        float x = 0;
        float advance = 0;
    };

    struct Line {
        /// Range of `placements()`.
        int begin = 0;
        int end = 0;
        /// Without trailing blanks.
        float width = 0;
        float baseline = 0;
    };

    struct Settings {
        /// The size of an empty line.
        float size = 0;
        /// Applied to every size.
        float scale = 1;
        float lineSpacing = 1;
        /// Extra room on each side of every symbol, in ems.
        float margin = 0;
        /// Lines break between words to stay within it; a longer word sticks out.
        float maxWidth = 0;
    };

    /// A line's height and an inline sprite's side, in ems.
    static constexpr float LineHeight = 1.15f;
    static constexpr float SpriteSide = 1.1f;

    void Arrange(std::span<const TextSymbol> symbols, Font& font, const Settings& settings);

    const std::vector<Placement>& placements() const { return _placements; }
    const std::vector<Line>& lines() const { return _lines; }
    Vector2 size() const { return _size; }
    float scale() const { return _scale; }

private:
    void EndLine(int end, std::span<const TextSymbol> symbols, Font& font, const Settings& settings);

    std::vector<Placement> _placements;
    std::vector<Line> _lines;
    Vector2 _size;
    float _scale = 1;
};

} // namespace Engine
