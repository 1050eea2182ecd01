#pragma once

#include "engine/tween/tween.h"

namespace Engine {
class LineRenderer;
}

/// The tweens have the line as their target.
namespace Utils {

/// Sets every alpha key of the line's gradient.
void SetAlphas(Engine::LineRenderer& line, float alpha);
/// Brings every alpha key to `to`, and never past it.
Tween::Handle DOFade(Engine::LineRenderer& line, float to, float duration);

/// Scales the line's points about `center` from 1 to `end`.
Tween::Handle DOScale(Engine::LineRenderer& line, const Engine::Vector3& center, float end, float duration);

} // namespace Utils
