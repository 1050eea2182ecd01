#pragma once

#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that plays clips on the transforms at and below its object, once a frame while it runs.
class Animated : public Component {
public:
    static void Describe(Fields<Animated>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Rig::Binding Bind(Ref<AnimationClip> clip) { return _rig.Bind(clip, transform(), _restPoses); }
    /// Moves time on, poses the rig and collects the clip events that are due.
    virtual void Advance(float seconds, Rig& rig, std::vector<const AnimationClip::Cue*>& cues) = 0;

private:
    class Roster;

    Rig _rig;
    std::vector<RestPose> _restPoses;
};

} // namespace Engine
