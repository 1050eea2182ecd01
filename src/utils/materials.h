#pragma once

#include "engine/tween/tween.h"

namespace Engine {
class Material;
class SpriteRenderer;
} // namespace Engine

/// The tweens start from the present values and die with their material. The forms that take a sprite work on its own
/// copy of its material.
namespace Utils {

Engine::Color GetBaseColor(const Engine::Material& material);
void SetBaseColor(Engine::Material& material, const Engine::Color& color);
Tween::Handle DOBaseColor(Engine::Material& material, const Engine::Color& color, float duration);

/// Setting the colour also switches emission on.
Engine::Color GetEmmisionColor(const Engine::Material& material);
void SetEmmisionColor(Engine::Material& material, const Engine::Color& color);
Tween::Handle DOEmmison(Engine::Material& material, const Engine::Color& color, float duration);

/// A flash adds its colour, times its ratio, to the surface.
Engine::Color GetAddColor(const Engine::Material& material);
float GetAddRatio(const Engine::Material& material);
void SetAddColor(Engine::Material& material, const Engine::Color& color);
void SetAddColor(Engine::SpriteRenderer& sprite, const Engine::Color& color);
void SetAddRatio(Engine::Material& material, float ratio);
void SetAddRatio(Engine::SpriteRenderer& sprite, float ratio);
void ResetAdd(Engine::Material& material);
void ResetAdd(Engine::SpriteRenderer& sprite);
Tween::Handle DOFlash(Engine::Material& material, const Engine::Color& addColor, float addRatio, float duration);
/// The tween's target is the sprite.
Tween::Handle DOFlash(Engine::SpriteRenderer& sprite, const Engine::Color& addColor, float addRatio, float duration);

} // namespace Utils
