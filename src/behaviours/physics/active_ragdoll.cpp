/*
 * Pairs the bones of two animators by humanoid bone and, in each late phase, copies the twin's
 * pose onto the physical bones marked active. Init builds the pairs, the bodies and the flags, and
 * must run before SetBoneActive has anything to act on. An active bone's body is kinematic; an
 * inactive bone is skipped by the copying, so its body moves it.
 */
#include "behaviours/physics/active_ragdoll.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

namespace {

template <class T>
void DestroyFirst(SceneObject& object) {
    if (const Ref<T> found = object.Find<T>()) DestroyImmediate(found);
}

} // namespace

void ActiveRagdoll::Describe(Fields<ActiveRagdoll>& fields) {
    fields.Add("_origin", &ActiveRagdoll::_origin);
    fields.Add("_animator", &ActiveRagdoll::_animator);
    fields.Add("_withMovePosition", &ActiveRagdoll::_withMovePosition);
}

Ref<ActiveRagdoll> ActiveRagdoll::GenerateActiveRagdoll(Animator& origin, bool withMovePosition) {
    const Ref<SceneObject> copy = Instantiate(Ref(origin.gameObject()), origin.transform().parent());
    for (const Ref<Transform>& part : copy->FindAllInChildren<Transform>()) {
        SceneObject& object = part->gameObject();
        DestroyFirst<Renderer>(object);
        // The joint goes before the body it is attached to.
        DestroyFirst<CharacterJoint>(object);
        DestroyFirst<Body>(object);
        DestroyFirst<Collider>(object);
    }
    const Ref<ActiveRagdoll> ragdoll = copy->Add<ActiveRagdoll>();
    ragdoll->Init(origin, copy->Find<Animator>(), withMovePosition);
    return ragdoll;
}

void ActiveRagdoll::OnCreate() {
    if (_origin && _animator) Init(_origin, _animator, _withMovePosition);
}

void ActiveRagdoll::Init(Ref<Animator> origin, Ref<Animator> copied, bool withMovePosition) {
    _origin = origin;
    _animator = copied;
    _withMovePosition = withMovePosition;
    _boneDict.clear();
    _rigidbodyDict.clear();
    _boneActiveDict.clear();
    // A missing animator leaves all three collections empty, so the late phase has nothing to
    // pose.
    if (!_origin || !_animator) return;
    for (int index = 0; index < static_cast<int>(HumanBone::LastBone); ++index) {
        const auto bone = static_cast<HumanBone>(index);
        const Ref<Transform> physical = _origin->FindBone(bone);
        const Ref<Transform> twin = _animator->FindBone(bone);
        if (!physical || !twin) continue;
        _boneDict.emplace(twin, physical);
        _boneActiveDict.emplace_back(bone, true);
        if (const Ref<Body> body = physical->Find<Body>()) _rigidbodyDict.emplace(bone, body);
        // Comes last, since SetBoneActive looks up both the flag and the body just stored; it
        // makes the body kinematic from the start.
        SetBoneActive(bone, true);
    }
    // Otherwise the origin's own animator would pose the same bones as the twin.
    _origin->SetEnabled(false);
}

void ActiveRagdoll::SetBoneActive(HumanBone bone, bool active) {
    const auto entry = std::ranges::find(_boneActiveDict, bone, &std::pair<HumanBone, bool>::first);
    if (entry == _boneActiveDict.end()) return;
    entry->second = active;
    if (!_rigidbodyDict.contains(bone)) return;
    if (const Ref<Body> body = _rigidbodyDict.at(bone)) body->SetKinematic(active);
}

void ActiveRagdoll::SetAllBoneActive(bool active) {
    // Walks a copy, as SetBoneActive writes the flags in the list itself.
    for (const auto& [bone, wasActive] : std::vector(_boneActiveDict)) SetBoneActive(bone, active);
}

void ActiveRagdoll::OnLateUpdate() {
    if (!_animator) return;
    for (const auto& [bone, active] : _boneActiveDict) {
        if (!active) continue;
        const Ref<Transform> twin = _animator->FindBone(bone);
        if (!twin || !_boneDict.contains(twin)) continue;
        const Ref<Transform> physical = _boneDict.at(twin);
        if (!physical) continue;
        // Without this just the local rotations are copied, and each bone stays where its parent
        // or body puts it.
        if (_withMovePosition) physical->SetPosition(twin->position());
        physical->SetLocalRotation(twin->localRotation());
    }
}

} // namespace Quillmoor
