/*
 * Builds a ragdoll on a humanoid's bones in one pass over a shared list. PrepareBones fills that
 * list with eleven entries from the thirteen transforms, the feet serving only as the ends of the
 * lower legs. The later steps walk the list to add colliders, bodies and joints, and each collider
 * leaves its volume there for the masses. Entries refer to their parents by index, so their order
 * matters.
 */
#include "behaviours/physics/ragdoll_builder.h"

#include <stdexcept>

#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

namespace {

// These names are also lookup keys: IndexOf finds parents by them, and BuildColliders tells the
// pelvis box from the spine box by the first.
constexpr std::string_view PelvisName = "Pelvis";
constexpr std::string_view SpineName = "Middle Spine";

/// The smallest side a box may have, as a share of its widest span.
constexpr float BoxDepthShare = 0.6f;
/// The head's radius, as a share of the distance from the spine to the head.
constexpr float HeadShare = 0.25f;

template <class T>
void DestroyAll(SceneObject& object) {
    // Removal must be immediate, because the same Build adds new parts and then looks bodies up
    // with Find, which must not return an old one.
    for (const Ref<T>& part : object.FindAll<T>()) DestroyImmediate(part);
}

/// The local axis that lies nearest to a local vector.
int LongestAxis(const Vector3& v) {
    // The sign is dropped, so a bone pointing down its axis counts too: (0.1, -0.4, 0.2) gives 1.
    // Ties go to the lower axis.
    const Vector3 size = glm::abs(v);
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

float CapsuleVolume(float radius, float height) {
    // The height includes both round caps, which together make one sphere. With radius 0.1 and
    // height 0.5 the straight part is 0.3 and the volume about 0.0136. A height below two radii
    // counts as a plain sphere.
    const float straight = std::max(height - 2 * radius, 0.0f);
    return Math::Pi * radius * radius * (straight + radius * 4 / 3);
}

} // namespace

// The three directions are copied in world space here, so the character must keep its orientation
// until Build has run. The bone references are public and can be replaced before then.
RagdollBuilder::RagdollBuilder(const Animator& animator)
    : pelvis(animator.FindBone(HumanBone::Hips)),
      leftHips(animator.FindBone(HumanBone::LeftUpperLeg)),
      leftKnee(animator.FindBone(HumanBone::LeftLowerLeg)),
      leftFoot(animator.FindBone(HumanBone::LeftFoot)),
      rightHips(animator.FindBone(HumanBone::RightUpperLeg)),
      rightKnee(animator.FindBone(HumanBone::RightLowerLeg)),
      rightFoot(animator.FindBone(HumanBone::RightFoot)),
      leftArm(animator.FindBone(HumanBone::LeftUpperArm)),
      leftElbow(animator.FindBone(HumanBone::LeftLowerArm)),
      rightArm(animator.FindBone(HumanBone::RightUpperArm)),
      rightElbow(animator.FindBone(HumanBone::RightLowerArm)),
      middleSpine(animator.FindBone(HumanBone::Spine)),
      head(animator.FindBone(HumanBone::Head)),
      _right(animator.transform().right()),
      _up(animator.transform().up()),
      _forward(animator.transform().forward()) {}

void RagdollBuilder::Build() {
    // Runs first because it throws on a missing bone before anything on the character has been
    // changed, and because Cleanup walks the list it makes.
    PrepareBones();
    Cleanup();
    BuildColliders();
    // Bodies must all exist before the joints, which connect to the parent's body, and before the
    // masses are set on them.
    BuildBodies();
    BuildJoints();
    CalculateMass();
}

void RagdollBuilder::PrepareBones() {
    const std::pair<const Ref<Transform>*, const char*> required[] = {{&pelvis, "pelvis"},
                                                                      {&leftHips, "leftHips"},
                                                                      {&leftKnee, "leftKnee"},
                                                                      {&leftFoot, "leftFoot"},
                                                                      {&rightHips, "rightHips"},
                                                                      {&rightKnee, "rightKnee"},
                                                                      {&rightFoot, "rightFoot"},
                                                                      {&leftArm, "leftArm"},
                                                                      {&leftElbow, "leftElbow"},
                                                                      {&rightArm, "rightArm"},
                                                                      {&rightElbow, "rightElbow"},
                                                                      {&middleSpine, "middleSpine"},
                                                                      {&head, "head"}};
    for (const auto& [bone, name] : required) {
        if (!*bone) throw std::invalid_argument(fmt::format("The ragdoll has no bone for {}.", name));
    }

    // A second Build starts from an empty list; otherwise every bone would be entered twice.
    _bones.clear();
    // The pelvis keeps the default parent of -1 and so gets no joint. It goes in first because the
    // legs and spine look it up by name.
    _bones.push_back({.name = std::string(PelvisName), .anchor = pelvis, .colliderType = Shape::Box});

    AddLimb("Left Hips", leftHips, PelvisName, leftKnee, _right, _forward, -70, 20, 30, 0.2f);
    // The lower limit of 0 lets the knee bend one way only, up to 110 degrees.
    AddLimb("Left Knee", leftKnee, "Left Hips", leftFoot, _right, _forward, 0, 110, 10, 0.2f);
    AddLimb("Right Hips", rightHips, PelvisName, rightKnee, _right, _forward, -70, 20, 30, 0.2f);
    AddLimb("Right Knee", rightKnee, "Right Hips", rightFoot, _right, _forward, 0, 110, 10, 0.2f);

    // Has to be added before the arms and the head, whose parent it is.
    _bones.push_back({.name = std::string(SpineName),
                      .anchor = middleSpine,
                      .parent = IndexOf(PelvisName),
                      .minLimit = -20,
                      .maxLimit = 20,
                      .swingLimit = 10,
                      .axis = _right,
                      .normalAxis = _forward,
                      .colliderType = Shape::Box});

    AddLimb("Left Arm", leftArm, SpineName, leftElbow, _forward, _up, -70, 70, 45, 0.25f);
    AddLimb("Right Arm", rightArm, SpineName, rightElbow, _forward, _up, -70, 70, 45, 0.25f);
    // A forearm is taken to be as long as the upper arm. It bends forward: about up, one way on each side.
    const Ref<Transform> noEnd;
    AddLimb("Left Elbow", leftElbow, "Left Arm", noEnd, _up, _forward, 0, 90, 10, 0.2f);
    // The end is the elbow plus the step from shoulder to elbow: with the arm at x = 1 and the
    // elbow at 1.3, it is 1.6. This must directly follow its AddLimb, since back() is the entry
    // just added.
    _bones.back().end = leftElbow->position() * 2.0f - leftArm->position();
    AddLimb("Right Elbow", rightElbow, "Right Arm", noEnd, _up, _forward, -90, 0, 10, 0.2f);
    _bones.back().end = rightElbow->position() * 2.0f - rightArm->position();

    _bones.push_back({.name = "Head",
                      .anchor = head,
                      .parent = IndexOf(SpineName),
                      .minLimit = -40,
                      .maxLimit = 25,
                      .swingLimit = 25,
                      .axis = _right,
                      .normalAxis = _forward,
                      .colliderType = Shape::Sphere});
}

void RagdollBuilder::AddLimb(std::string name, Ref<Transform> anchor, std::string_view parent, Ref<Transform> end,
                             const Vector3& axis, const Vector3& normalAxis, float minLimit, float maxLimit,
                             float swingLimit, float radiusScale) {
    // The shape stays at its default, a capsule. The parent must already be in the list, or
    // IndexOf gives -1 and the limb is treated as a root without a joint. Without an end transform
    // the end is zero and the caller has to fill it in.
    _bones.push_back({.name = std::move(name),
                      .anchor = anchor,
                      .parent = IndexOf(parent),
                      .minLimit = minLimit,
                      .maxLimit = maxLimit,
                      .swingLimit = swingLimit,
                      .axis = axis,
                      .normalAxis = normalAxis,
                      .radiusScale = radiusScale,
                      .end = end ? end->position() : Vector3()});
}

int RagdollBuilder::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void RagdollBuilder::Cleanup() const {
    for (const BoneInfo& bone : _bones) {
        SceneObject& object = bone.anchor->gameObject();
        // Joints go before the bodies they hang on. All parts of these three kinds on the bone
        // objects are removed, including ones that this builder did not add.
        DestroyAll<CharacterJoint>(object);
        DestroyAll<Body>(object);
        DestroyAll<Collider>(object);
    }
}

void RagdollBuilder::BuildColliders() {
    for (BoneInfo& bone : _bones) {
        Transform& anchor = *bone.anchor;
        SceneObject& object = anchor.gameObject();
        if (bone.colliderType == Shape::Capsule) {
            // A capsule can only lie along one of the bone's own axes, so the one nearest to the
            // limb is used. At unit scale, a local end of (0.02, -0.4, 0.05) gives axis 1, height
            // 0.4 and, with a share of 0.2, a radius of about 0.081. The centre is halfway to the
            // end.
            const Vector3 local = anchor.InverseTransformPoint(bone.end);
            const int axis = LongestAxis(local);
            const float height = std::abs(local[axis]);
            const float radius = glm::distance(anchor.position(), bone.end) * bone.radiusScale;
            object.Add<CapsuleCollider>([&](CapsuleCollider& capsule) {
                capsule.SetDirection(axis);
                capsule.SetRadius(radius);
                capsule.SetHeight(height);
                capsule.SetCenter(local * 0.5f);
            });
            bone.volume = CapsuleVolume(radius, height);
        } else if (bone.colliderType == Shape::Box) {
            // From the bone to the joints of the limbs that it carries, and a little deep.
            const bool isPelvis = bone.name == PelvisName;
            // Starts as a point at the bone's own origin, so the box covers the bone as well as
            // the joints added below.
            Bounds box{{}, {}};
            for (const Ref<Transform>& reach :
                 isPelvis ? std::vector{leftHips, rightHips, middleSpine} : std::vector{leftArm, rightArm, head}) {
                box.Include(anchor.InverseTransformPoint(reach->position()));
            }
            // Joints lying nearly in a plane would give a flat box, so thin sides are raised to a
            // minimum. A size of (0.3, 0.4, 0) has a diagonal of 0.5 and a minimum of 0.15, giving
            // (0.3, 0.4, 0.15). The centre stays, so the box thickens equally both ways.
            const float depth = glm::length(box.size) * BoxDepthShare * 0.5f;
            const Vector3 size = glm::max(box.size, Vector3(depth));
            object.Add<BoxCollider>([&](BoxCollider& collider) {
                collider.SetSize(size);
                collider.SetCenter(box.center);
            });
            bone.volume = size.x * size.y * size.z;
        } else {
            const float radius = glm::distance(anchor.position(), middleSpine->position()) * HeadShare;
            object.Add<SphereCollider>([&](SphereCollider& sphere) {
                sphere.SetRadius(radius);
                // Raised by one radius along the character's up, since the head bone sits at the
                // base of the skull and not in its middle.
                sphere.SetCenter(anchor.InverseTransformDirection(_up) * radius);
            });
            bone.volume = 4.0f / 3 * Math::Pi * radius * radius * radius;
        }
    }
}

void RagdollBuilder::BuildBodies() const {
    // Added without a mass; CalculateMass sets it once all volumes are known.
    for (const BoneInfo& bone : _bones) bone.anchor->gameObject().Add<Body>();
}

void RagdollBuilder::BuildJoints() {
    for (BoneInfo& bone : _bones) {
        if (bone.parent < 0) continue;
        Transform& anchor = *bone.anchor;
        // The parent's body exists by now, as BuildBodies has gone through the whole list.
        const Ref<Body> holder = _bones[static_cast<size_t>(bone.parent)].anchor->Find<Body>();
        bone.joint = anchor.gameObject().Add<CharacterJoint>([&](CharacterJoint& joint) {
            joint.connectedBody = holder;
            // The list holds world directions, while the joint takes its axes in the bone's own
            // space.
            joint.axis = anchor.InverseTransformDirection(bone.axis);
            joint.swingAxis = anchor.InverseTransformDirection(bone.normalAxis);
            joint.lowTwistLimit = bone.minLimit;
            joint.highTwistLimit = bone.maxLimit;
            joint.swing1Limit = bone.swingLimit;
            joint.swing2Limit = bone.swingLimit;
        });
    }
}

void RagdollBuilder::CalculateMass() const {
    float volume = 0;
    for (const BoneInfo& bone : _bones) volume += bone.volume;
    // Each bone gets its part of the volume: 0.006 out of 0.04 with a total of 20 weighs 3. The
    // masses add up to totalMass.
    for (const BoneInfo& bone : _bones) bone.anchor->Find<Body>()->mass = totalMass * bone.volume / volume;
}

} // namespace Quillmoor
