#pragma once

#include "engine/graphics/material.h"

/// Each replaces the alpha and keeps red, green and blue.
namespace Utils {

[[nodiscard]] constexpr Engine::Color SetAlpha(const Engine::Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

inline void SetAlpha(Engine::Material& material, float alpha) { material.color.a = alpha; }

/// For an interface graphic or a world sprite.
template <class Tinted>
requires requires(Tinted& tinted) { tinted.SetColor(tinted.color()); }
void SetAlpha(Tinted& tinted, float alpha) { tinted.SetColor(tinted.color().WithAlpha(alpha)); }

} // namespace Utils
