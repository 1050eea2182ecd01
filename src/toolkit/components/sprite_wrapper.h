/*
 * Gives callers one set of calls for the picture, tint and fade of either a scene sprite renderer
 * or an interface image, so that they need not know which of the two they hold.
 */
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "toolkit/components/component_wrapper.h"

namespace Quillmoor {

/// A world sprite or an interface image.
class SpriteWrapper final : public ComponentWrapper<Engine::SpriteRenderer, Engine::Image> {
public:
    using ComponentWrapper::ComponentWrapper;

    Engine::Ref<Engine::Sprite> sprite() const;
    void SetSprite(Engine::Ref<Engine::Sprite> sprite) const;
    Engine::Color color() const;
    void SetColor(const Engine::Color& color) const;
    // Goes through `color()`, so it costs a read of the whole colour.
    float alpha() const { return color().a; }
    void SetAlpha(float alpha) const;

    Tween::Handle DOFade(float alpha, float duration) const;
    Tween::Handle DOColor(const Engine::Color& color, float duration) const;
};

} // namespace Quillmoor
