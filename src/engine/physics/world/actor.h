#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/body.h"

namespace Engine {

struct Volume;

/// The physics world's record of a body.
struct Actor {
    /// What has been asked for since the last step.
    struct Requests {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        Vector3 velocityChange;
        Vector3 spinChange;
        /// About the body's origin, and the sum of the off-centre impulses that are part of it.
        Vector3 angularImpulse;
        Vector3 offCenterImpulse;
    };

    explicit Actor(Body& owner) : body(owner) {}

    Body& body;
    std::vector<Volume*> volumes;
    /// The actors that joints tie it to.
    std::vector<Actor*> joined;

    /// True poses, after the last step and before it. They are kept only while the actor is awake.
    Pose pose;
    Pose previous;
    Vector3 velocity;
    Vector3 angularVelocity;
    Requests requests;

    bool isInWorld = false;
    bool isAwake = false;
    /// Its transform was set while it slept.
    bool isNudged = false;
    /// Code moves or pushes it in this step.
    bool isDriven = false;
    /// It went fast enough in the last step to wake what it meets.
    bool isFast = false;
    /// It has stayed about here for this long.
    Pose restPose;
    float restSeconds = 0;
    /// How many objects are above its own.
    int depth = 0;
    /// Its place among the Simulation's rigid bodies.
    int rigid = -1;

    bool isDynamic() const { return !body.isKinematic(); }
    bool disturbs() const { return isDriven || isFast; }
    /// At least a gram, whatever the field holds.
    float mass() const { return body.mass > 0.001f ? std::min(body.mass, 1e9f) : 0.001f; }

    /// Takes over the position or rotation of the transform where someone else has set it, which cancels a move.
    void FollowTransform();
    Pose TruePose();
    /// Starts from wherever the transform is.
    void ResetPose();
    /// Sets the transform.
    void Show(const Pose& shown);
    void StopDead();

private:
    Pose TransformPose() const;

    /// What the transform read when this last wrote it.
    Pose _shown;
};

/// 1 on each axis that is free, 0 on each that is frozen.
inline Vector3 FreeAxes(const Body::Axes& frozen) { return {frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1}; }

} // namespace Engine
