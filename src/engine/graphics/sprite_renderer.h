#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

struct Surface;

/// A flat picture in its object's x and y, unlit and seen from both sides.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Ref<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;

private:
    Ref<Sprite> _sprite;
    Color _color = Colors::White;
};

/// Hands in a sprite on the unit square of `surface.matrix`.
void SubmitSprite(ViewBuilder& view, const Sprite& sprite, Surface surface);

} // namespace Engine
