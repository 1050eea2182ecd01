/*
 * Shows and tweens a picture held by either a `SpriteRenderer` or a UI `Image`. Plain reads and
 * writes use one generic lambda for both, while tweens go to the local helpers for the renderer
 * and to the `Tween` functions for the image.
 */
#include "toolkit/components/sprite_wrapper.h"

#include "engine/ui/tweens.h"
#include "utils/alpha.h"

namespace Quillmoor {
using namespace Engine;

namespace {

Tween::Handle Fade(Ref<SpriteRenderer> sprite, float alpha, float duration) {
    const auto set = [=](float value) { Utils::SetAlpha(*sprite, value); };
    // Setting the target ties the tween to the renderer, which is what `DOKill` looks for; without
    // it the tween would run on.
    return Tween::To([=] { return sprite->color().a; }, set, alpha, duration).SetTarget(sprite);
}

Tween::Handle Tint(Ref<SpriteRenderer> sprite, const Color& color, float duration) {
    const auto set = [=](const Color& value) { sprite->SetColor(value); };
    return Tween::To([=] { return sprite->color(); }, set, color, duration).SetTarget(sprite);
}

} // namespace

Ref<Sprite> SpriteWrapper::sprite() const {
    return Get([](auto& picture) { return picture.sprite(); });
}

void SpriteWrapper::SetSprite(Ref<Sprite> sprite) const {
    Execute([&](auto& picture) { picture.SetSprite(sprite); });
}

Color SpriteWrapper::color() const {
    return Get([](auto& picture) { return picture.color(); });
}

void SpriteWrapper::SetColor(const Color& color) const {
    Execute([&](auto& picture) { picture.SetColor(color); });
}

void SpriteWrapper::SetAlpha(float alpha) const {
    Execute([&](auto& picture) { Utils::SetAlpha(picture, alpha); });
}

Tween::Handle SpriteWrapper::DOFade(float alpha, float duration) const {
    // The caller gets a handle in either case; with neither component it is a default one and no
    // tween is started.
    return Get([&](SpriteRenderer& sprite) { return Fade(sprite, alpha, duration); },
               [&](Image& image) { return Tween::Fade(image, alpha, duration); });
}

Tween::Handle SpriteWrapper::DOColor(const Color& color, float duration) const {
    return Get([&](SpriteRenderer& sprite) { return Tint(sprite, color, duration); },
               [&](Image& image) { return Tween::Tint(image, color, duration); });
}

} // namespace Quillmoor
