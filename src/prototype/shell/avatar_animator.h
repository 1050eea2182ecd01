#pragma once

#include <vector>

#include "engine/physics/force_mode.h"
#include "toolkit/components/qm_behaviour.h"

namespace Engine {
class Body;
class Collider;
} // namespace Engine

namespace Quillmoor::Prototype {

/// A character of prototype content: its animator's "Idle", "Move" and "Die" states, and a ragdoll of the bodies on
/// its bones.
class AvatarAnimator final : public QmBehaviour {
public:
    static void Describe(Engine::Fields<AvatarAnimator>& fields);

    /// With the ragdoll on, the animator stops and the bodies fall freely.
    void SetRagdollActive(bool active);
    /// False when there are no ragdoll bodies.
    bool TryAddForceAtPosition(const Engine::Vector3& force, const Engine::Vector3& position,
                               Engine::ForceMode forceMode);

    void PlayIdle();
    /// The duration is in passes of the current state.
    void CrossFadeIdle(float normalizedTransitionDuration);
    void PlayMove();
    void CrossFadeMove(float normalizedTransitionDuration);
    void PlayDie();

private:
    /// An edit-time command: collects the bodies and colliders on the animator's humanoid bones.
    void PrepareRagdollRigidbody();

    std::vector<Engine::Ref<Engine::Body>> _ragdollRigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> _ragdollColliders;
};

} // namespace Quillmoor::Prototype
