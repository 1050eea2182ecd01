/*
 * Finds which face draws a character and turns glyphs into distance fields, using FreeType. `Find`
 * walks the list of faces and caches its answer; the face and index it returns are what `Render`
 * needs to load the glyph again. Faces are opened on first use and stay open until the font is
 * destroyed.
 */
#include "engine/ui/text/font.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/log.h"

namespace Engine {

/// Opens each face when a character first needs it.
class Font::Faces {
public:
    explicit Faces(std::vector<std::string> files) : _files(std::move(files)) {
        if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType cannot start.");
        const FT_Int reach = FieldReach;
        // `Render` derives its fields from bitmaps, which is the work of FreeType's "bsdf" module;
        // the module for outlines has a spread setting of its own.
        FT_Property_Set(_library, "bsdf", "spread", &reach);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // This also frees the faces opened from the library, so `_opened` has nothing to release
    // itself.
    ~Faces() { FT_Done_FreeType(_library); }

    int count() const { return static_cast<int>(_files.size()); }

    /// Null when the face cannot be read.
    FT_Face Get(int index) {
        if (index >= count()) return nullptr;
        while (std::ssize(_opened) <= index) _opened.push_back(Open(_files[_opened.size()]));
        return _opened[index];
    }

private:
    FT_Face Open(const std::string& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(_library, file.c_str(), 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, FieldPixelsPerEm) == 0) {
            return face;
        }
        Log::Error("{}: the font is missing or damaged", file);
        return nullptr;
    }

    FT_Library _library = nullptr;
    std::vector<std::string> _files;
    // Parallel to `_files`. A face that failed is kept as null, which spares a second attempt and
    // a second log entry.
    std::vector<FT_Face> _opened;
};

Font::Font(std::vector<std::string> files) : _faces(std::make_unique<Faces>(std::move(files))) {}

Font::~Font() = default;

Glyph Font::Find(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
    for (int i = 0; i < _faces->count(); ++i) {
        FT_Face face = _faces->Get(i);
        const unsigned index = face ? FT_Get_Char_Index(face, character) : 0;
        // Index 0 stands for a missing character. Unscaled, the advance comes in font units: 1024
        // at 2048 per em is 0.5.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
        return _glyphs[character] = {i, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    }
    // The question mark itself falls back to an empty glyph, which ends the recursion.
    const Glyph substitute = character == U'?' ? Glyph{} : Find(U'?');
    return _glyphs[character] = substitute;
}

GlyphField Font::Render(const Glyph& glyph) {
    FT_Face face = _faces->Get(glyph.face);
    // The field is measured from a bitmap: many times faster than from the outline, and safe where contours overlap.
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    GlyphField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                     slot->bitmap_top};
    for (int row = 0; row < field.height; ++row) {
        // Rows may be padded, so each is found through the pitch, not the width.
        const std::uint8_t* start = slot->bitmap.buffer + row * slot->bitmap.pitch;
        field.distances.insert(field.distances.end(), start, start + field.width);
    }
    return field;
}

float Font::capHeight() {
    // Zero means not yet measured.
    if (_capHeight > 0) return _capHeight;
    const Glyph capital = Find(U'H');
    FT_Face face = _faces->Get(capital.face);
    if (!face || FT_Load_Glyph(face, capital.index, FT_LOAD_NO_SCALE) != 0) return _capHeight = 0.7f;
    return _capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

} // namespace Engine
