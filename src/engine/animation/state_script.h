#pragma once

#include "engine/animation/animator_id.h"
#include "engine/content/asset.h"

namespace Engine {

class Animator;

/// Code attached to a state of an AnimatorController. All the animators that use the controller share it.
class StateScript : public Asset {
public:
    /// In the animator's first update after the state was played or began to fade in.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
};

} // namespace Engine
