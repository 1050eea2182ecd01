#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Utils {

/// Empties the slot, and kills its tween if that is playing. A paused tween lives on.
void Kill(Tween::Handle& slot);
/// The same, and then puts a new empty sequence into the slot.
Tween::Sequence KillAndNew(Tween::Sequence& slot);

/// Hops to a world position at an even pace over the ground, peaking halfway at `jumpHeight` above the higher end.
Tween::Sequence DOMoveWithJumpByHighestPoint(Engine::Transform& transform, const Engine::Vector3& to, float duration,
                                             float jumpHeight, Ease upEase, Ease downEase);

/// Moves from the present world position with an ease for each axis, applied on top of the tween's own.
Tween::Handle DOMove(Engine::Transform& transform, const Engine::Vector3& to, float duration, Ease easeX, Ease easeY,
                     Ease easeZ);

Tween::Handle DOForward(Engine::Transform& transform, const Engine::Vector3& forward, float duration);

/// Scales the points about `center` from 1 to `end`. The tween shares the list, which may change while it runs.
Tween::Handle DOScale(std::shared_ptr<std::vector<Engine::Vector3>> points, const Engine::Vector3& center, float end,
                      float duration);

} // namespace Utils
