#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "utils/ordered_map.h"

namespace Quillmoor {

/// Tells when a layer of the animator beside it has moved to another state. Only the states seen at the checks
/// count: a state passed through between two of them goes unreported.
class AnimatorStateChangeDispatcher final : public Engine::Behaviour {
public:
    /// The layer, and the full-path hashes of the state before and of the state now.
    using ChangeStateDelegate = Engine::Event<int, int, int>;

    static void Describe(Engine::Fields<AnimatorStateChangeDispatcher>& fields);

    Engine::Ref<Engine::Animator> animator();

    ChangeStateDelegate onChangeState;
    bool checkOnUpdate = false;
    bool checkOnLateUpdate = true;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Check();

    Engine::Ref<Engine::Animator> _animator;
    /// By layer.
    Utils::OrderedMap<int, int> _dict;
};

} // namespace Quillmoor
