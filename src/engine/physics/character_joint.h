#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace Engine {

/// A ball joint with limits that ties the Body on its object to another, as in a ragdoll; the two do not collide.
/// Angles are degrees from the pose that the bodies have at the joint's first physics step.
class CharacterJoint final : public Component {
public:
    static void Describe(Fields<CharacterJoint>& fields);

    /// Without one the joint is fixed to the world.
    Ref<Body> connectedBody;
    /// These three are in the object's own space.
    Vector3 anchor;
    Vector3 axis = Axis::Right;
    Vector3 swingAxis = Axis::Up;

    /// About `axis`.
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    /// Either way about `swingAxis`, and about the third axis.
    float swing1Limit = 40;
    float swing2Limit = 40;

    /// Where each body holds the joint, in the world: x along `axis`, y along `swingAxis`.
    struct Ends {
        Body* own = nullptr;
        Body* connected = nullptr;
        Pose ownFrame;
        Pose connectedFrame;
    };
    /// For the physics world. Nothing while one of the bodies is off or gone.
    std::optional<Ends> FindEnds();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Body> _body;
    /// The joint's frame in the space of what it is tied to.
    std::optional<Pose> _bond;
    bool _isTiedToBody = false;
};

} // namespace Engine
