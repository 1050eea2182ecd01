/*
 * Reads, writes and tweens a material's base colour, emission colour, and added colour with its
 * ratio. Tweens read their starting values when they are created, and each step writes through the
 * same setters that callers use. The sprite forms fetch the sprite's material and pass it on to
 * the material forms.
 */
#include "utils/materials.h"

#include "engine/graphics/sprite_renderer.h"

namespace Utils {
using namespace Engine;

namespace {

Tween::Handle TweenColor(Ref<Material> material, const Color& from, const Color& to, float duration,
                         void (*set)(Material&, const Color&)) {
    // Calling `set` on every step carries its side effects along, so an emission tween also
    // enables the keyword.
    return Tween::Between(from, to, duration, [=](const Color& color) { set(*material, color); }).SetTarget(material);
}

} // namespace

Color GetBaseColor(const Material& material) { return material.GetColor("_BaseColor"); }

void SetBaseColor(Material& material, const Color& color) { material.SetColor("_BaseColor", color); }

Tween::Handle DOBaseColor(Material& material, const Color& color, float duration) {
    return TweenColor(material, GetBaseColor(material), color, duration, SetBaseColor);
}

Color GetEmmisionColor(const Material& material) { return material.GetColor("_EmissionColor"); }

void SetEmmisionColor(Material& material, const Color& color) {
    // Setting black leaves the keyword enabled, as it depends on the call and not on the colour.
    material.EnableKeyword("_EMISSION");
    material.SetColor("_EmissionColor", color);
}

Tween::Handle DOEmmison(Material& material, const Color& color, float duration) {
    return TweenColor(material, GetEmmisionColor(material), color, duration, SetEmmisionColor);
}

Color GetAddColor(const Material& material) { return material.GetColor("_AddColor"); }

float GetAddRatio(const Material& material) { return material.GetFloat("_AddRatio"); }

void SetAddColor(Material& material, const Color& color) { material.SetColor("_AddColor", color); }

void SetAddColor(SpriteRenderer& sprite, const Color& color) { SetAddColor(*sprite.material(), color); }

void SetAddRatio(Material& material, float ratio) { material.SetFloat("_AddRatio", ratio); }

void SetAddRatio(SpriteRenderer& sprite, float ratio) { SetAddRatio(*sprite.material(), ratio); }

void ResetAdd(Material& material) {
    // A flash still running would overwrite both values at its next step.
    SetAddColor(material, Colors::Clear);
    SetAddRatio(material, 0);
}

void ResetAdd(SpriteRenderer& sprite) { ResetAdd(*sprite.material()); }

Tween::Handle DOFlash(Material& material, const Color& addColor, float addRatio, float duration) {
    // One pass ends at the given colour and ratio and stays there; going back takes `ResetAdd` or
    // another tween.
    const Color colorBefore = GetAddColor(material);
    const float ratioBefore = GetAddRatio(material);
    const auto flash = [=, target = Ref(material)](float progress) {
        // Colour and ratio move together, so their product does not grow linearly: from zero to
        // full white at ratio 1, halfway gives 0.5 times 0.5, or 0.25.
        SetAddColor(*target, Math::Lerp(colorBefore, addColor, progress));
        SetAddRatio(*target, Math::Lerp(ratioBefore, addRatio, progress));
    };
    return Tween::Between(0.0f, 1.0f, duration, flash).SetTarget(material);
}

Tween::Handle DOFlash(SpriteRenderer& sprite, const Color& addColor, float addRatio, float duration) {
    return DOFlash(*sprite.material(), addColor, addRatio, duration).SetTarget(sprite);
}

} // namespace Utils
