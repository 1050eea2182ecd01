/*
 * Draws a string as textured rectangles, one for the background and one for each visible
 * character. The character code alone picks the glyph's cell in the texture, so no font data is
 * consulted.
 */
#include "services/debug/debug_text.h"

#include "engine/content/fields.h"
#include "engine/graphics/texture.h"
#include "engine/ui/graphic_mesh.h"
#include "engine/ui/rect_transform.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

constexpr int CellsPerSide = 16;
constexpr unsigned char BackgroundCode = 127;

// Rows count from the top but texture coordinates rise from the bottom, hence the flip. 'A' is 65:
// column 1, row 4, so its cell starts at (1/16, 11/16).
Rect CellOf(unsigned char code) {
    const Vector2 cell(code % CellsPerSide, CellsPerSide - 1 - code / CellsPerSide);
    return {cell / float{CellsPerSide}, Vector2(1.0f / CellsPerSide)};
}

} // namespace

void DebugText::Describe(Fields<DebugText>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("fontTexture", &DebugText::_fontTexture);
    fields.Add("backGroundColor", &DebugText::_backGroundColor);
    fields.Add("text", &DebugText::_text);
    fields.Add("charWidth", &DebugText::_charWidth);
    fields.Add("charSpace", &DebugText::_charSpace);
    fields.Add("lineHeight", &DebugText::_lineHeight);
    fields.Add("margin", &DebugText::_margin);
}

void DebugText::BuildMesh(GraphicMesh& mesh) {
    Texture* const texture = _fontTexture.get();
    const Vector2 reach = rectTransform().pivot() * rectTransform().size();
    mesh.AddRect({-reach, reach * 2.0f}, {CellOf(BackgroundCode).center(), {}}, {texture, _backGroundColor});

    const Vector2 start{_margin - reach.x, reach.y - _margin};
    const Vector2 glyphSize{_charWidth, 2 * _charWidth};
    // The top left corner of the next glyph; y falls with each line.
    Vector2 pen = start;
    // Unsigned, because a negative code would give a cell outside the texture. A UTF-8 character
    // of several bytes takes one cell for each byte.
    for (const unsigned char code : _text) {
        if (code == '\n') {
            pen = {start.x, pen.y - _lineHeight};
            continue;
        }
        // The rectangle starts at its lower left corner, so the glyph's height is taken off the
        // pen. Spaces and control codes only advance it.
        if (code > ' ') mesh.AddRect({{pen.x, pen.y - glyphSize.y}, glyphSize}, CellOf(code), {texture, color()});
        pen.x += _charWidth + _charSpace;
    }
}

} // namespace Velmora::HyperCasual
