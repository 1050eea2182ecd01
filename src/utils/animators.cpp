/*
 * Plays animator states on one layer or on all, waits for them in routines that look at the layer
 * once a frame, and gathers components from a humanoid's bones. The waits rest on one test, which
 * fails both when the time is reached and when another state has taken over, so an interrupted
 * state cannot hold a routine up.
 */
#include "utils/animators.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

namespace Utils {
using namespace Engine;

namespace {

bool IsBefore(const AnimatorStateInfo& info, std::string_view stateName, float normalizedTime) {
    return info.IsName(stateName) && info.normalizedTime < normalizedTime;
}

// The state is taken by value because the routine outlives the call that started it.
Routine CoFadeBack(Ref<Animator> animator, AnimatorStateInfo saved, int layerIndex) {
    co_await NextFrame();
    // Resumes at the saved time, so the layer goes on from where it was interrupted.
    animator->CrossFade(saved.fullPathHash, 1, layerIndex, saved.normalizedTime);
}

template <class T>
std::vector<Ref<T>> FindOnBones(const Animator& animator) {
    std::vector<Ref<T>> found;
    for (int bone = 0; bone < static_cast<int>(HumanBone::LastBone); ++bone) {
        const Ref<Transform> transform = animator.FindBone(static_cast<HumanBone>(bone));
        // Bones that the model lacks, or that carry no such component, are skipped, so positions
        // in the result do not match bone numbers.
        if (const Ref<T> component = transform ? transform->Find<T>() : nullptr) found.push_back(component);
    }
    return found;
}

} // namespace

void PlayAllLayer(Animator& animator, std::string_view stateName, int /*layer*/, float normalizedTime) {
    for (int layer = 0; layer < animator.layerCount(); ++layer) animator.Play(stateName, layer, normalizedTime);
}

void CrossFadeAllLayer(Animator& animator, std::string_view stateName, float normalizedTransitionDuration,
                       float normalizedTimeOffset, float normalizedTransitionTime) {
    for (int layer = 0; layer < animator.layerCount(); ++layer) {
        animator.CrossFade(stateName, normalizedTransitionDuration, layer, normalizedTimeOffset,
                           normalizedTransitionTime);
    }
}

Routine CoPlayAndWait(Ref<Animator> animator, std::string stateName, float normalizedWaitTime, int layerIndex) {
    return CoPlayAndWait(animator, std::move(stateName), std::vector{normalizedWaitTime}, nullptr, layerIndex);
}

Routine CoPlayAndWait(Ref<Animator> animator, std::string stateName, std::vector<float> normalizedWaitTimes,
                      std::function<void()> onComplete, int layerIndex) {
    animator->Play(stateName, layerIndex);
    // The state is first read a frame after the call to play it; a reading that still showed the
    // former state would end the wait at once.
    co_await NextFrame();
    // Times should ascend: with 0.5 and then 0.2, the second call follows the first without a
    // wait. Once the state is left, the remaining calls all come at once.
    for (const float waitTime : normalizedWaitTimes) {
        while (IsBefore(animator->CurrentState(layerIndex), stateName, waitTime)) co_await NextFrame();
        if (onComplete) onComplete();
    }
}

// Also false when another state is current, so false alone does not prove that this one finished.
bool IsCompleteWaiting(const AnimatorStateInfo& info, std::string_view stateName) {
    return IsBefore(info, stateName, 1);
}

RoutineHandle InsertAnimation(Behaviour& runner, Animator& animator, std::string_view stateName, int layerIndex) {
    // Must be read before the new state is played, or the fade would lead back to that state.
    const AnimatorStateInfo saved = animator.CurrentState(layerIndex);
    animator.Play(stateName, layerIndex);
    return runner.Run(CoFadeBack(animator, saved, layerIndex));
}

Ref<Transform> GetHumanTransform(const Animator& animator, std::string_view humanName) {
    const auto bone = ParseEnum<HumanBone>(humanName);
    return bone ? animator.FindBone(*bone) : nullptr;
}

std::vector<Ref<Body>> GetRigidbodies(const Animator& animator) { return FindOnBones<Body>(animator); }

std::vector<Ref<Collider>> GetColliders(const Animator& animator) { return FindOnBones<Collider>(animator); }

} // namespace Utils
