/*
 * Numbers the bones of a humanoid from 0 in the order listed, so that a bone can serve as an array
 * index and LastBone, which comes out as 55, as the size of such an array.
 */
#pragma once

namespace Engine {

/// The bones that a humanoid may have. LastBone only marks the end.
// clang-format off
enum class HumanBone {
    Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest, Neck, Head,
    LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand,
    LeftToes, RightToes, LeftEye, RightEye, Jaw,
    LeftThumbProximal, LeftThumbIntermediate, LeftThumbDistal,
    LeftIndexProximal, LeftIndexIntermediate, LeftIndexDistal,
    LeftMiddleProximal, LeftMiddleIntermediate, LeftMiddleDistal,
    LeftRingProximal, LeftRingIntermediate, LeftRingDistal,
    LeftLittleProximal, LeftLittleIntermediate, LeftLittleDistal,
    RightThumbProximal, RightThumbIntermediate, RightThumbDistal,
    RightIndexProximal, RightIndexIntermediate, RightIndexDistal,
    RightMiddleProximal, RightMiddleIntermediate, RightMiddleDistal,
    RightRingProximal, RightRingIntermediate, RightRingDistal,
    RightLittleProximal, RightLittleIntermediate, RightLittleDistal,
    // UpperChest stands after the fingers as number 54, not beside Chest, which is 8, so numeric
    // order does not follow the body. Inserting a bone earlier would shift the numbers after it.
    UpperChest, LastBone,
};
// clang-format on

} // namespace Engine
