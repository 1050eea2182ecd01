#pragma once

#include <string>

#include "engine/animation/state_script.h"

namespace Quillmoor {

/// On entering its state, sets an integer parameter of the animator to a random value from `_min` up to `_max`.
class RandomState final : public Engine::StateScript {
public:
    static void Describe(Engine::Fields<RandomState>& fields);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    std::string _toHashString = "random";
    int _min = 0;
    /// Never drawn.
    int _max = 3;
};

} // namespace Quillmoor
