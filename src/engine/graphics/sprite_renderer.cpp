/*
 * Draws a sprite as a textured unit square. One placement matrix serves both the bounds and the
 * submitted surface, so culling agrees with what is drawn.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/graphics/view_builder.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// From the unit square to the sprite's place on its object.
Matrix4 Placement(const Sprite& sprite) {
    const Vector2 size = sprite.size() / sprite.pixelsPerUnit();
    // A sprite of 200 x 100 pixels at 100 per unit becomes 2 x 1 units. A pivot of (0, 0) moves
    // its centre to (1, 0.5), which puts the lower left corner on the object's origin.
    return Math::Compose({(0.5f - sprite.pivot()) * size, 0}, {}, {size, 1});
}

} // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::_sprite);
    fields.Add("color", &SpriteRenderer::_color);
}

Bounds SpriteRenderer::bounds() const {
    if (!_sprite) return {transform().position()};
    return Bounds{{}, {1, 1, 0}}.Transformed(transform().localToWorld() * Placement(*_sprite));
}

void SpriteRenderer::Submit(ViewBuilder& view) {
    if (!_sprite) return;
    SubmitSprite(view, *_sprite,
                 {.look = FlatLook(),
                  .matrix = transform().localToWorld() * Placement(*_sprite),
                  .color = _color,
                  .sortingOrder = sortingOrder});
}

void SubmitSprite(ViewBuilder& view, const Sprite& sprite, Surface surface) {
    Texture* texture = sprite.texture().get();
    if (!texture) return;
    const Rect uv = sprite.uvRect();
    surface.mesh = &view.quad();
    surface.look.texture = texture;
    surface.uvRect = {uv.position, uv.size};
    // Width in world units times pixels per unit, over the sprite's own width: 2 units at 300
    // pixels each for 200 texels ask for scale 3.
    texture->Sharpen(glm::length(surface.matrix[0]) * view.PixelsPerUnit(surface.matrix[3]) / sprite.size().x);
    view.Add(surface);
}

} // namespace Engine
