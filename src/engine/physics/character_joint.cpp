/*
 * Registers the joint with the physics world while it is enabled, and works out its two ends from
 * the transforms on request. The first FindEnds that gets through stores the joint's frame in
 * `_bond`; later calls set that against the present frame, so a difference between the ends shows
 * how far the joint has strayed.
 */
#include "engine/physics/character_joint.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/transform.h"

namespace Engine {

void CharacterJoint::Describe(Fields<CharacterJoint>& fields) {
    fields.Add("connectedBody", &CharacterJoint::connectedBody);
    fields.Add("anchor", &CharacterJoint::anchor);
    fields.Add("axis", &CharacterJoint::axis);
    fields.Add("swingAxis", &CharacterJoint::swingAxis);
    fields.Add("lowTwistLimit", &CharacterJoint::lowTwistLimit);
    fields.Add("highTwistLimit", &CharacterJoint::highTwistLimit);
    fields.Add("swing1Limit", &CharacterJoint::swing1Limit);
    fields.Add("swing2Limit", &CharacterJoint::swing2Limit);
}

void CharacterJoint::OnEnable() { Shared<PhysicsWorld>().Add(*this); }

void CharacterJoint::OnDisable() { Shared<PhysicsWorld>().Remove(*this); }

std::optional<CharacterJoint::Ends> CharacterJoint::FindEnds() {
    if (!_body) _body = Find<Body>();
    if (!_body || !_body->actor().isInWorld) return {};
    // After a tie to a body, `_bond` is in that body's space, so with the body gone it cannot
    // serve as a world pose.
    if (connectedBody ? !connectedBody->actor().isInWorld : _isTiedToBody) return {};

    // With the default axes, right cross up gives forward, and the frame is not turned against the
    // object.
    const Quaternion axes = Math::LookRotation(glm::cross(axis, swingAxis), swingAxis);
    const Pose frame{transform().TransformPoint(anchor), transform().rotation() * axes};
    if (!connectedBody) {
        if (!_bond) _bond = frame;
        return Ends{_body.get(), nullptr, frame, *_bond};
    }
    const Transform& holder = connectedBody->transform();
    // A bond first made with the world is measured again once a body is connected.
    if (!_isTiedToBody || !_bond) {
        _bond = {holder.InverseTransformPoint(frame.position), Math::Inverse(holder.rotation()) * frame.rotation};
        _isTiedToBody = true;
    }
    const Pose& bond = *_bond;
    return Ends{_body.get(),
                connectedBody.get(),
                frame,
                {holder.TransformPoint(bond.position), holder.rotation() * bond.rotation}};
}

} // namespace Engine
