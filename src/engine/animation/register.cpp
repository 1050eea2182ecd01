/*
 * Adds the animation types to a registry, each under a string equal to its class name, which ties
 * those strings to content.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/registry.h"

namespace Engine {

void RegisterAnimation(Registry& registry) {
    registry.Add<AnimationClip>("AnimationClip");
    registry.Add<AnimatorController>("AnimatorController");
    registry.Add<Animator>("Animator");
    registry.Add<ClipPlayer>("ClipPlayer");
}

} // namespace Engine
