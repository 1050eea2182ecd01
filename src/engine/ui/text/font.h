#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A character in the face that draws it.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    /// In ems.
    float advance = 0;
};

/// A glyph's distance field, top row first: 128 on the contour, 0 at `Font::FieldReach` outside it.
struct GlyphField {
    int width = 0;
    int height = 0;
    /// From the pen to the top-left corner, in pixels with y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> distances;
};

/// A list of typefaces; each character comes from the first that has it.
class Font {
public:
    static constexpr int FieldPixelsPerEm = 64;
    /// In pixels of the field; it bounds the width of an outline.
    static constexpr int FieldReach = 14;

    /// A file that is missing or damaged is logged by name and left out.
    explicit Font(std::vector<std::string> files);
    ~Font();

    /// A character that no face has is drawn as a question mark.
    Glyph Find(char32_t character);
    /// From now on `character` is drawn as `shown` is.
    void Alias(char32_t character, char32_t shown) { _glyphs[character] = Find(shown); }
    GlyphField Render(const Glyph& glyph);

    /// The height of the first face's capitals, in ems.
    float capHeight();

private:
    class Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _capHeight = 0;
};

} // namespace Engine
