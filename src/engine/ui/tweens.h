#pragma once

#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace Engine

// Tweens of the interface. Each has the component that it is given as its target, and throws when that is empty.
namespace Tween {

Handle Tint(Engine::Ref<Engine::Graphic> target, const Engine::Color& color, float seconds);
/// The alpha only.
Handle Fade(Engine::Ref<Engine::Graphic> target, float alpha, float seconds);
Handle Fade(Engine::Ref<Engine::CanvasGroup> target, float alpha, float seconds);

Handle AnchoredMove(Engine::Ref<Engine::RectTransform> target, const Engine::Vector2& position, float seconds);
/// One coordinate only: 0 is x, 1 y.
Handle AnchoredMoveAxis(Engine::Ref<Engine::RectTransform> target, int axis, float coordinate, float seconds);

} // namespace Tween
