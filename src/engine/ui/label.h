#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

struct Paint;

/// Plain UTF-8 text. Pointers pass through it unless `raycastTarget` is set.
class Label : public Graphic, public ISizeSource {
public:
    static void Describe(Fields<Label>& fields);

    Label() { raycastTarget = false; }

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    /// The height of an em, in the rectangle's units.
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);

    /// The text as it is set in the rectangle now.
    const TextLayout& Arranged();

    float PreferredSize(int axis) override;
    void BuildMesh(GraphicMesh& mesh) override;

private:
    virtual void ReadSymbols(std::vector<TextSymbol>& symbols) const;

    void Invalidate();
    Vector2 Arrange(float scale, float width);
    void AddSymbols(GraphicMesh& mesh, bool isOutline);
    Paint PaintOf(const TextSymbol& symbol, bool isOutline) const;
    static void AddGlyph(GraphicMesh& mesh, const Glyph& glyph, const Vector2& pen, float em, Paint paint);
    void AddSprite(GraphicMesh& mesh, const std::string& name, const Vector2& pen, float em) const;

    std::string _text;
    float _fontSize = 48;
    Alignment _alignment = Alignment::Center;
    bool _wraps = true;
    /// Whether text too large for the rectangle is made smaller until it fits.
    bool _shrinks = true;
    float _lineSpacing = 1;
    /// In ems; at most about 0.18.
    float _outline = 0;
    Color _outlineColor = Color::FromBytes(48, 32, 40);

    std::vector<TextSymbol> _symbols;
    bool _areSymbolsStale = true;
    TextLayout _layout;
    /// The size of the rectangle that `_layout` is for.
    std::optional<Vector2> _arrangedFor;
};

/// A label that obeys the <sprite name>, <color> and <size> tags.
class RichLabel final : public Label {
    void ReadSymbols(std::vector<TextSymbol>& symbols) const override;
};

} // namespace Engine
