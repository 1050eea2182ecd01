#pragma once

#include <array>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/quaternion.h"

namespace Engine {

class Transform;

/// How a transform stood before any clip moved it. Players store these, so that a copy made in mid-stride has them.
struct RestPose {
    static void Describe(Fields<RestPose>& fields);

    std::string target;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

/// The first transform of that name at or below the root, inactive ones included.
Ref<Transform> FindByName(Transform& root, std::string_view name);

/// The transforms that a player's clips move. It writes only the properties that some clip has keys for.
class Rig {
public:
    /// The channels of every bone.
    using Stance = std::vector<std::array<float, AnimationClip::ChannelCount>>;

    /// A clip and, for each of its tracks, the bone that it moves or -1.
    struct Binding {
        Ref<AnimationClip> clip;
        std::vector<int> bones;
    };

    /// Adds the clip's targets, and their rest poses where those are not known. A missing one is logged and skipped.
    Binding Bind(Ref<AnimationClip> clip, Transform& root, std::vector<RestPose>& restPoses);

    const Stance& rest() const { return _rest; }
    /// Overwrites the channels that the clip has keys for.
    static void Sample(const Binding& binding, double passes, Stance& stance);
    static void Blend(Stance& stance, const Stance& toward, float weight);
    void Apply(const Stance& stance);

private:
    struct Bone {
        Ref<Transform> transform;
        RestPose rest;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        /// The last angles, and the rotation that they gave.
        Vector3 angles;
        Quaternion rotation;
    };

    int FindOrAddBone(const std::string& target, Transform& root, std::vector<RestPose>& restPoses);

    std::vector<Bone> _bones;
    Stance _rest;
    std::vector<std::string> _missing;
};

} // namespace Engine
