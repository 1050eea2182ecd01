/*
 * Moves transforms by the curves of clips. Bind turns each track's target into an index into
 * _bones, Sample writes curve values into a stance at those indexes, Blend mixes one stance into
 * another, and Apply writes the result to the transforms. _bones and _rest grow together, so an
 * index means the same bone in both. A stance given to Apply needs a row for each bone, as rest()
 * has once binding is done.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void RestPose::Describe(Fields<RestPose>& fields) {
    fields.Add("target", &RestPose::target);
    fields.Add("position", &RestPose::position);
    fields.Add("rotation", &RestPose::rotation);
    fields.Add("scale", &RestPose::scale);
}

// Depth first: a match deep under the first child wins over the second child itself. Gives an
// empty Ref when nothing matches.
Ref<Transform> FindByName(Transform& root, std::string_view name) {
    if (root.name() == name) return root;
    for (Transform* child : root.children()) {
        if (const auto found = FindByName(*child, name)) return found;
    }
    return {};
}

int Rig::FindOrAddBone(const std::string& target, Transform& root, std::vector<RestPose>& restPoses) {
    Ref<Transform> transform = root.FindChild(target);
    if (!transform) transform = FindByName(root, target);
    if (!transform) {
        // The warning comes once for each target, however many tracks or later clips name it; all
        // of them still get -1.
        if (std::ranges::count(_missing, target) > 0) return -1;
        _missing.push_back(target);
        Log::Warning("A clip of {} moves \"{}\", which is not there.", root.name(), target);
        return -1;
    }
    // Tracks for several channels of one target share a bone. Comparing transforms, not names,
    // also joins two targets that lead to the same transform.
    if (const auto known = std::ranges::find_if(_bones, [&](const Bone& bone) { return bone.transform == transform; });
        known != _bones.end()) {
        return static_cast<int>(known - _bones.begin());
    }
    // A stored rest pose wins over the present one, because a clip may already have moved the
    // transform.
    auto rest = std::ranges::find(restPoses, target, &RestPose::target);
    if (rest == restPoses.end()) {
        rest = restPoses.insert(
            rest, {target, transform->localPosition(), transform->localRotation(), transform->localScale()});
    }
    _bones.push_back({.transform = transform, .rest = *rest, .rotation = rest->rotation});
    // Position and angles start at 0 because Apply adds them to the rest pose. Scale replaces the
    // rest scale, so it must start from that value.
    _rest.push_back({0, 0, 0, 0, 0, 0, rest->scale.x, rest->scale.y, rest->scale.z});
    return static_cast<int>(_bones.size()) - 1;
}

Rig::Binding Rig::Bind(Ref<AnimationClip> clip, Transform& root, std::vector<RestPose>& restPoses) {
    Binding binding{clip};
    if (!clip) return binding;
    for (const AnimationClip::Track& track : clip->tracks()) {
        // An entry is added even for -1, since Sample pairs bones[i] with tracks()[i].
        const int index = binding.bones.emplace_back(FindOrAddBone(track.target, root, restPoses));
        if (index < 0) continue;
        using enum AnimationClip::Channel;
        // The choice below relies on the order of the channels: up to Z moves, up to RotationZ
        // turns, the rest scale. Flags are only ever set, so binding another clip adds to what the
        // bone writes.
        Bone& bone = _bones[index];
        (track.channel <= Z ? bone.moves : track.channel <= RotationZ ? bone.turns : bone.scales) = true;
    }
    return binding;
}

void Rig::Sample(const Binding& binding, double passes, Stance& stance) {
    const AnimationClip* clip = binding.clip.get();
    if (!clip) return;
    const float time = clip->TimeAfter(passes);
    for (size_t i = 0; i < binding.bones.size(); ++i) {
        const AnimationClip::Track& track = clip->tracks()[i];
        if (binding.bones[i] >= 0)
            stance[binding.bones[i]][static_cast<size_t>(track.channel)] = track.curve.Evaluate(time);
    }
}

// Mixes each channel as a plain number, angles too: 0 and 90 at weight 0.25 give 22.5. `toward`
// needs at least as many rows as `stance`.
void Rig::Blend(Stance& stance, const Stance& toward, float weight) {
    for (size_t bone = 0; bone < stance.size(); ++bone) {
        for (size_t i = 0; i < AnimationClip::ChannelCount; ++i) {
            stance[bone][i] = Math::Lerp(stance[bone][i], toward[bone][i], weight);
        }
    }
}

void Rig::Apply(const Stance& stance) {
    for (size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        Transform* transform = bone.transform.get();
        if (!transform) continue;
        const auto& [x, y, z, rx, ry, rz, sx, sy, sz] = stance[i];
        // A rest height of 1 and a sampled 0.5 give 1.5.
        const Vector3 position = bone.rest.position + Vector3(x, y, z);
        if (bone.moves && position != transform->localPosition()) transform->SetLocalPosition(position);
        if (bone.scales && Vector3(sx, sy, sz) != transform->localScale()) transform->SetLocalScale({sx, sy, sz});
        // Skips the work only if the angles are the last ones and the transform still has the
        // rotation they gave. If other code has turned it since, it is written again.
        if (!bone.turns || (bone.angles == Vector3(rx, ry, rz) && bone.rotation == transform->localRotation()))
            continue;
        bone.angles = {rx, ry, rz};
        transform->SetLocalRotation(bone.rest.rotation * Math::Euler(bone.angles));
        bone.rotation = transform->localRotation();
    }
}

} // namespace Engine
