/*
 * Breaks styled symbols into lines in one pass and measures the block. `Arrange` moves a pen along
 * the symbols, remembers where the current word began, and carries that word to a new line when it
 * overflows. `EndLine` closes each line, grows the block's size and takes the baseline from it, so
 * lines must be closed from top to bottom.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

namespace Engine {
namespace {

/// Keeps a text from wrapping in a box that was fitted to it.
constexpr float WidthTolerance = 0.01f;

bool IsBlank(char32_t character) { return character == U' ' || character == U'\t' || character == U'\u3000'; }

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// A blank never starts a word, but stays behind the one before it. A sprite has character 0, so
// between two Latin letters it offers no break.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"、。，．！？）」』ー!?,.)";
    if (IsBlank(after) || NeverFirst.find(after) != std::u32string_view::npos) return false;
    return IsBlank(before) || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace

void TextLayout::Arrange(std::span<const TextSymbol> symbols, Font& font, const Settings& settings) {
    _placements.clear();
    _lines.clear();
    _size = {};
    _scale = settings.scale;
    if (symbols.empty()) return;

    float pen = 0;
    float wordPen = 0;
    int lineStart = 0;
    int wordStart = 0;
    char32_t previous = 0;
    for (int index = 0; index < std::ssize(symbols); ++index) {
        const TextSymbol& symbol = symbols[index];
        const char32_t character = symbol.character == U'\t' ? U' ' : symbol.character;
        const bool isSprite = !symbol.spriteName.empty();
        const int count = static_cast<int>(_placements.size());
        if (character == U'\n') {
            EndLine(count, symbols, font, settings);
            lineStart = wordStart = count;
            pen = 0;
        }
        // A newline stops here too, once its line is closed, and gets no placement.
        if (character < U' ' && !isSprite) continue;

        if (CanBreakBetween(previous, character)) wordStart = count;
        previous = character;
        const Glyph glyph = isSprite ? Glyph{.advance = SpriteSide} : font.Find(character);
        const float em = symbol.size * settings.scale;
        const float margin = settings.margin * em;
        if (wordStart == count) wordPen = pen;
        _placements.push_back({index, glyph, pen + margin, glyph.advance * em + margin});
        pen += glyph.advance * em + 2 * margin;

        // A blank may hang over the edge, and a word that opens its line has nowhere to go. With a
        // width of 4 and symbols 1 wide, "ab cd" overflows at d with the pen at 5: the line ends
        // before c, c moves from 3 to 0, d from 4 to 1, and the pen goes back to 2.
        if (pen <= settings.maxWidth + WidthTolerance || IsBlank(character) || wordStart == lineStart) continue;
        EndLine(wordStart, symbols, font, settings);
        lineStart = wordStart;
        for (Placement& moved : std::span(_placements).subspan(wordStart)) moved.x -= wordPen;
        pen -= wordPen;
    }
    EndLine(static_cast<int>(_placements.size()), symbols, font, settings);
}

void TextLayout::EndLine(int end, std::span<const TextSymbol> symbols, Font& font, const Settings& settings) {
    Line line{.begin = _lines.empty() ? 0 : _lines.back().end, .end = end};
    float em = line.begin == end ? settings.size : 0;
    for (int i = line.begin; i < end; ++i) {
        const TextSymbol& symbol = symbols[_placements[i].symbol];
        em = std::max(em, symbol.size);
        if (!IsBlank(symbol.character)) line.width = _placements[i].x + _placements[i].advance;
    }
    em *= settings.scale;

    // Capitals and digits sit in the middle of their line, so a centred caption looks centred.
    _size.y += LineHeight * em * (_lines.empty() ? 1 : settings.lineSpacing);
    // With an em of 10 and capitals 0.7 high, the first line is 11.5 tall and its baseline lies at
    // -9.25, which leaves 2.25 above and below the capitals.
    line.baseline = -_size.y + (LineHeight - font.capHeight()) * em / 2;
    _size.x = std::max(_size.x, line.width);
    _lines.push_back(line);
}

} // namespace Engine
