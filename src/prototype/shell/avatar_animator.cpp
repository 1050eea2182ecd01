/*
 * Switches a character between poses driven by its animator and a physics ragdoll.
 * `PrepareRagdollRigidbody` fills two lists that are also described as fields, and the ragdoll
 * methods work from those lists alone, so a body added to a bone later is left out until the
 * command runs again.
 */
#include "prototype/shell/avatar_animator.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace Quillmoor::Prototype {

using namespace Engine;

void AvatarAnimator::Describe(Fields<AvatarAnimator>& fields) {
    fields.Add("_ragdollRigidbodies", &AvatarAnimator::_ragdollRigidbodies);
    fields.Add("_ragdollColliders", &AvatarAnimator::_ragdollColliders);
    fields.Method("PrepareRagdollRigidbody", &AvatarAnimator::PrepareRagdollRigidbody);
}

void AvatarAnimator::PrepareRagdollRigidbody() {
    // Clearing first lets the command be repeated without listing a bone's parts twice.
    _ragdollRigidbodies.clear();
    _ragdollColliders.clear();
    const Ref<Animator> animator = _animator();
    // `LastBone` serves as the end of the range and is not looked up itself.
    for (int bone = 0; bone < static_cast<int>(HumanBone::LastBone); ++bone) {
        const Ref<Transform> found = animator->FindBone(static_cast<HumanBone>(bone));
        if (!found) continue;
        // A bone may have a body, a collider, both or neither, so the same index in the two lists
        // need not mean the same bone.
        if (const auto body = found->Find<Body>()) _ragdollRigidbodies.push_back(body);
        if (const auto collider = found->Find<Collider>()) _ragdollColliders.push_back(collider);
    }
}

void AvatarAnimator::SetRagdollActive(bool active) {
    // The animator goes off as the bodies are freed, since both would otherwise drive the same
    // bones.
    _animator()->SetEnabled(!active);
    for (const auto& body : _ragdollRigidbodies) body->SetKinematic(!active);
    for (const auto& collider : _ragdollColliders) collider->SetEnabled(active);
}

bool AvatarAnimator::TryAddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode forceMode) {
    // Each body gets the full force at the same point; it is not shared out among them.
    for (const auto& body : _ragdollRigidbodies) body->AddForceAtPosition(force, position, forceMode);
    return !_ragdollRigidbodies.empty();
}

void AvatarAnimator::PlayIdle() { _animator()->Play("Idle"); }

void AvatarAnimator::CrossFadeIdle(float normalizedTransitionDuration) {
    _animator()->CrossFade("Idle", normalizedTransitionDuration);
}

void AvatarAnimator::PlayMove() { _animator()->Play("Move"); }

void AvatarAnimator::CrossFadeMove(float normalizedTransitionDuration) {
    _animator()->CrossFade("Move", normalizedTransitionDuration);
}

void AvatarAnimator::PlayDie() { _animator()->Play("Die"); }

} // namespace Quillmoor::Prototype
