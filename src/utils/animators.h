#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/scene/routine.h"

namespace Engine {
class Animator;
class Behaviour;
class Body;
class Collider;
class Transform;
} // namespace Engine

namespace Utils {

/// The layer argument has no effect.
void PlayAllLayer(Engine::Animator& animator, std::string_view stateName, int layer, float normalizedTime);
void CrossFadeAllLayer(Engine::Animator& animator, std::string_view stateName, float normalizedTransitionDuration,
                       float normalizedTimeOffset = 0, float normalizedTransitionTime = 0);

/// Plays the state and waits until it has reached that normalized time or been left.
Engine::Routine CoPlayAndWait(Engine::Ref<Engine::Animator> animator, std::string stateName, float normalizedWaitTime,
                              int layerIndex = 0);
/// The same for each time in turn, calling `onComplete` after every one.
Engine::Routine CoPlayAndWait(Engine::Ref<Engine::Animator> animator, std::string stateName,
                              std::vector<float> normalizedWaitTimes, std::function<void()> onComplete,
                              int layerIndex = 0);

/// True while the named state has yet to finish its first pass.
bool IsCompleteWaiting(const Engine::AnimatorStateInfo& info, std::string_view stateName);

/// Plays the state now and, from the next frame, fades back to where the layer was. `runner` runs that routine.
Engine::RoutineHandle InsertAnimation(Engine::Behaviour& runner, Engine::Animator& animator, std::string_view stateName,
                                      int layerIndex = 0);

/// The transform of a humanoid's bone, such as "LeftHand"; empty when it has none.
Engine::Ref<Engine::Transform> GetHumanTransform(const Engine::Animator& animator, std::string_view humanName);

/// What a humanoid's bones carry, in the order of the bones.
std::vector<Engine::Ref<Engine::Body>> GetRigidbodies(const Engine::Animator& animator);
std::vector<Engine::Ref<Engine::Collider>> GetColliders(const Engine::Animator& animator);

} // namespace Utils
