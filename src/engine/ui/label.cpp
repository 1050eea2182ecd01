/*
 * Lays out text and turns it into glyph and sprite faces. ReadSymbols turns the text into symbols,
 * Arrange places them in _layout, Arranged finds the scale for the current rectangle, and
 * AddSymbols walks the result line by line. Two marks save work: _areSymbolsStale for the symbols
 * and _arrangedFor for the size the layout was made for. PreferredSize and Arranged share _layout,
 * so each Arrange clears the second mark.
 */
#include "engine/ui/label.h"

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/ui/atlas.h"
#include "engine/ui/graphic_mesh.h"
#include "engine/ui/text/typography.h"

namespace Engine {
namespace {

constexpr float ContourValue = 128.0f / 255;
/// How much the field's value changes over an em.
constexpr float FieldPerEm = ContourValue * Font::FieldPixelsPerEm / Font::FieldReach;
/// In ems; the field must reach a little further.
constexpr float WidestOutline = 0.18f;
/// The outline reaches this far in under the letter, in the field's values, so that no seam shows.
constexpr float OutlineOverlap = 0.08f;
/// Outlined letters stand a little apart, or they would run together.
constexpr float MarginPerOutline = 0.2f;
// Each step halves the range, so eight narrow the scale down to 1/256.
constexpr int ShrinkSteps = 8;

bool Fits(const Vector2& size, const Vector2& room) {
    constexpr float Tolerance = 0.02f;
    return size.x <= room.x + Tolerance && size.y <= room.y + Tolerance;
}

} // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Label::_text);
    fields.Add("size", &Label::_fontSize);
    fields.Add("align", &Label::_alignment);
    fields.Add("wraps", &Label::_wraps);
    fields.Add("shrinks", &Label::_shrinks);
    fields.Add("lineSpacing", &Label::_lineSpacing);
    fields.Add("outline", &Label::_outline);
    fields.Add("outlineColor", &Label::_outlineColor);
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size) Invalidate();
}

const TextLayout& Label::Arranged() {
    const Vector2 size = rectTransform().size();
    if (_arrangedFor == size) return _layout;

    // A side of no length is a mere point to align to.
    const Vector2 room(size.x > 0 ? size.x : Math::Infinity, size.y > 0 ? size.y : Math::Infinity);
    // Tries full size first. If that is too large and 0.6 would just fit, the steps try 0.5, 0.75,
    // 0.625, 0.5625 and so on, closing in from both sides.
    if (!Fits(Arrange(1, room.x), room) && _shrinks) {
        float fitting = 0;
        float tooLarge = 1;
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float scale = (fitting + tooLarge) / 2;
            (Fits(Arrange(scale, room.x), room) ? fitting : tooLarge) = scale;
        }
        // The last trial may have been too large, so the best fitting scale is arranged again; it
        // is 0 if none fitted.
        Arrange(fitting, room.x);
    }
    _arrangedFor = size;
    return _layout;
}

float Label::PreferredSize(int axis) {
    const float width = rectTransform().size().x;
    // A height is measured at the current width, so the width must be settled first; a width is
    // measured without a limit. Both are at full size, before any shrinking.
    return Arrange(1, axis == 1 && width > 0 ? width : Math::Infinity)[axis];
}

void Label::BuildMesh(GraphicMesh& mesh) {
    // All outlines first, so that none covers the letter before it.
    if (_outline > 0) AddSymbols(mesh, true);
    AddSymbols(mesh, false);
}

void Label::ReadSymbols(std::vector<TextSymbol>& symbols) const { ReadPlainText(_text, _fontSize, symbols); }

void RichLabel::ReadSymbols(std::vector<TextSymbol>& symbols) const { ReadRichText(text(), fontSize(), symbols); }

void Label::Invalidate() {
    // The symbols are read with the font size as well as the text, so a change of either makes
    // them stale.
    _areSymbolsStale = true;
    _arrangedFor.reset();
    if (Find<SizeFitter>()) Layout::Invalidate(rectTransform());
}

Vector2 Label::Arrange(float scale, float width) {
    if (std::exchange(_areSymbolsStale, false)) ReadSymbols(_symbols);
    _arrangedFor.reset();
    _layout.Arrange(_symbols, Shared<Typography>().font(),
                    {_fontSize, scale, _lineSpacing, _outline * MarginPerOutline, _wraps ? width : Math::Infinity});
    return _layout.size();
}

void Label::AddSymbols(GraphicMesh& mesh, bool isOutline) {
    // Must come before _symbols is read: it may read them anew, and the placements index into
    // them.
    const TextLayout& layout = Arranged();
    const Rect rect = rectTransform().rect();
    const Vector2 align = PointOf(_alignment);
    // Spare height is split by the alignment: 60 of text in a height of 100 with align.y at 0.5
    // starts 20 below the top. Taller text reaches beyond the rectangle by the same rule.
    const float top = rect.max().y - (rect.size.y - layout.size().y) * (1 - align.y);
    for (const TextLayout::Line& line : layout.lines()) {
        const Vector2 start(rect.min().x + (rect.size.x - line.width) * align.x, top + line.baseline);
        for (int i = line.begin; i < line.end; ++i) {
            const TextLayout::Placement& placement = layout.placements()[i];
            const TextSymbol& symbol = _symbols[placement.symbol];
            const Vector2 pen = start + Vector2(placement.x, 0);
            const float em = symbol.size * layout.scale();
            if (symbol.spriteName.empty()) {
                AddGlyph(mesh, placement.glyph, pen, em, PaintOf(symbol, isOutline));
            } else if (!isOutline) {
                // Sprites have no outline and are added in the second pass alone.
                AddSprite(mesh, symbol.spriteName, pen, em);
            }
        }
    }
}

Paint Label::PaintOf(const TextSymbol& symbol, bool isOutline) const {
    // A symbol's own colour still fades with the label.
    const Color own = symbol.color ? symbol.color->WithAlpha(symbol.color->a * color().a) : color();
    if (!isOutline) return {.color = own, .edge = ContourValue, .outlineEdge = ContourValue};
    // The letter stays clear here. The inner edge lies 0.08 above the contour's value, at about
    // 0.58, and the outer one below it by the outline's width in ems, at most 0.18, turned into
    // field values.
    return {.color = Colors::Clear,
            .outlineColor = _outlineColor.WithAlpha(_outlineColor.a * own.a),
            .edge = ContourValue + OutlineOverlap,
            .outlineEdge = ContourValue - std::min(_outline, WidestOutline) * FieldPerEm};
}

void Label::AddGlyph(GraphicMesh& mesh, const Glyph& glyph, const Vector2& pen, float em, Paint paint) {
    Atlas& atlas = Shared<Atlas>();
    const auto [area, uv] = atlas.Find(Shared<Typography>().font(), glyph);
    paint.texture = &atlas.texture();
    paint.shading = CanvasShading::DistanceField;
    if (area.size.x > 0) mesh.AddRect({pen + area.position * em, area.size * em}, uv, paint);
}

void Label::AddSprite(GraphicMesh& mesh, const std::string& name, const Vector2& pen, float em) const {
    Typography& typography = Shared<Typography>();
    const Ref<Sprite> sprite = typography.FindSprite(name);
    if (!sprite) return;
    const float side = TextLayout::SpriteSide * em;
    // The longer side fills the symbol's square: a 64 by 32 sprite gets the full width and half
    // the height, centred on half the capitals' height.
    const float scale = side / std::max(sprite->size().x, sprite->size().y);
    const Vector2 center = pen + Vector2(side, typography.font().capHeight() * em) * 0.5f;
    const Vector2 size = sprite->size() * scale;
    const auto [texture, uv] = Shared<Atlas>().Find(*sprite, scale * mesh.pixelsPerUnit);
    // White keeps the sprite's own colours, while the label's alpha still fades it.
    mesh.AddRect({center - size * 0.5f, size}, uv, {texture, Colors::White.WithAlpha(color().a)});
}

} // namespace Engine
