#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/behaviour.h"
#include "utils/ordered_map.h"

namespace Quillmoor {

/// Lets an animated twin drive a physical humanoid. Each bone either follows the twin's pose or is left to its body.
class ActiveRagdoll final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ActiveRagdoll>& fields);

    /// Copies the character, strips the copy of what it shows and of its physics, and lets it animate the original.
    static Engine::Ref<ActiveRagdoll> GenerateActiveRagdoll(Engine::Animator& origin, bool withMovePosition);

    /// `copied` is the twin's animator. Switches the origin's animator off.
    void Init(Engine::Ref<Engine::Animator> origin, Engine::Ref<Engine::Animator> copied, bool withMovePosition);
    /// True: the bone follows the animation and its body is kinematic. A bone that either animator lacks is ignored.
    void SetBoneActive(Engine::HumanBone bone, bool active);
    void SetAllBoneActive(bool active);

    Engine::Ref<Engine::Animator> animator() const { return _animator; }

private:
    /// Content may pair the two animators itself.
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::Animator> _origin;
    Engine::Ref<Engine::Animator> _animator;
    /// Twin bone to physical bone.
    Utils::OrderedMap<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Transform>> _boneDict;
    Utils::OrderedMap<Engine::HumanBone, Engine::Ref<Engine::Body>> _rigidbodyDict;
    /// In the order of the bones.
    std::vector<std::pair<Engine::HumanBone, bool>> _boneActiveDict;
    bool _withMovePosition = false;
};

} // namespace Quillmoor
