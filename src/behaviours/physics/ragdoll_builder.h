#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"

namespace Quillmoor {

/// Turns a humanoid's bones into a ragdoll: colliders, bodies and joints, with a total mass shared by size. Nothing in
/// the game uses it; it serves tools and experiments.
class RagdollBuilder {
public:
    enum class Shape { Capsule, Box, Sphere };

    /// One bone of the ragdoll, as the build lays it out.
    struct BoneInfo {
        std::string name;
        Engine::Ref<Engine::Transform> anchor;
        Engine::Ref<Engine::CharacterJoint> joint;
        /// Into the builder's list; -1 for the root.
        int parent = -1;
        /// Degrees about `axis`, and either way about the other two.
        float minLimit = 0;
        float maxLimit = 0;
        float swingLimit = 0;
        /// World directions: the joint bends about `axis`, and `normalAxis` is its second axis.
        Engine::Vector3 axis;
        Engine::Vector3 normalAxis;
        /// A capsule's radius as a share of its length.
        float radiusScale = 0.25f;
        Shape colliderType = Shape::Capsule;
        /// Where a capsule ends; the world position of the next bone along the limb.
        Engine::Vector3 end;
        /// The share of the total mass that its size earns; filled in by the build.
        float volume = 0;
    };

    /// Reads the thirteen bones from the humanoid's map; missing ones stay empty.
    explicit RagdollBuilder(const Engine::Animator& animator);

    Engine::Ref<Engine::Transform> pelvis;
    Engine::Ref<Engine::Transform> leftHips;
    Engine::Ref<Engine::Transform> leftKnee;
    Engine::Ref<Engine::Transform> leftFoot;
    Engine::Ref<Engine::Transform> rightHips;
    Engine::Ref<Engine::Transform> rightKnee;
    Engine::Ref<Engine::Transform> rightFoot;
    Engine::Ref<Engine::Transform> leftArm;
    Engine::Ref<Engine::Transform> leftElbow;
    Engine::Ref<Engine::Transform> rightArm;
    Engine::Ref<Engine::Transform> rightElbow;
    Engine::Ref<Engine::Transform> middleSpine;
    Engine::Ref<Engine::Transform> head;
    /// Kilograms, shared among the bones.
    float totalMass = 20;

    /// Throws std::invalid_argument when a bone is missing. Parts of an earlier build are removed first.
    void Build();

    const std::vector<BoneInfo>& bones() const { return _bones; }

private:
    void PrepareBones();
    void Cleanup() const;
    void BuildColliders();
    void BuildBodies() const;
    void BuildJoints();
    void CalculateMass() const;

    void AddLimb(std::string name, Engine::Ref<Engine::Transform> anchor, std::string_view parent,
                 Engine::Ref<Engine::Transform> end, const Engine::Vector3& axis, const Engine::Vector3& normalAxis,
                 float minLimit, float maxLimit, float swingLimit, float radiusScale);
    int IndexOf(std::string_view name) const;

    /// The character's own directions.
    Engine::Vector3 _right;
    Engine::Vector3 _up;
    Engine::Vector3 _forward;
    std::vector<BoneInfo> _bones;
};

} // namespace Quillmoor
