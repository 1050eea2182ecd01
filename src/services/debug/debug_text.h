#pragma once

#include "engine/ui/graphic.h"

namespace Engine {
class Texture;
}

namespace Velmora::HyperCasual {

/// Monospaced text on a plain background, drawn from a texture of 16 x 16 glyphs with no font engine.
class DebugText final : public Engine::Graphic {
public:
    static void Describe(Engine::Fields<DebugText>& fields);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    void BuildMesh(Engine::GraphicMesh& mesh) override;

private:
    /// Character code c is in column c % 16 and row c / 16 from the top. The middle of cell 127 is the background.
    Engine::Ref<Engine::Texture> _fontTexture;
    Engine::Color _backGroundColor{0, 0, 0, 0};
    std::string _text;
    /// A glyph is twice as tall.
    float _charWidth = 16;
    float _charSpace = 1;
    float _lineHeight = 36;
    float _margin = 8;
};

} // namespace Velmora::HyperCasual
