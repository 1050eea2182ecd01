#pragma once

#include <optional>

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/human_bone.h"

namespace Engine {

/// Plays the states of an AnimatorController. Deactivating its object takes it back to the first states and clears
/// its parameters. An unknown state, parameter or layer logs a warning and changes nothing.
class Animator final : public Animated {
public:
    /// For a layer argument: the first layer that has the state.
    static constexpr int AnyLayer = -1;

    /// Content: {"Hips": "Pelvis", ...}.
    struct BoneMap {
        struct Entry {
            HumanBone bone;
            std::string objectName;
        };
        std::vector<Entry> entries;
    };

    static void Describe(Fields<Animator>& fields);

    Ref<AnimatorController> controller() const { return _controller; }
    int layerCount() const;

    /// The state is current at once. Without a time it starts from the beginning, unless it is already under way.
    void Play(AnimatorId state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    /// The duration is in passes of the current state, which stays current until the fade ends. `progress` is the
    /// share of the fade to skip.
    void CrossFade(AnimatorId state, float normalizedDuration, int layer = AnyLayer, float normalizedTime = 0,
                   float progress = 0);
    AnimatorStateInfo CurrentState(int layer = 0) const;

    void SetBool(AnimatorId parameter, bool value) { SetInteger(parameter, value); }
    bool GetBool(AnimatorId parameter) const { return GetInteger(parameter) != 0; }
    void SetInteger(AnimatorId parameter, int value);
    int GetInteger(AnimatorId parameter) const;

    /// Empty for a bone that is not mapped.
    Ref<Transform> FindBone(HumanBone bone) const;

private:
    struct Cursor {
        int state = 0;
        double passes = 0;
        /// Its scripts have yet to hear of it.
        bool isNew = true;
    };

    struct Fade {
        Cursor target;
        float seconds = 0;
        float progress = 0;
        /// It broke into another fade, and so starts from how the rig last stood.
        bool isFromSnapshot = false;
    };

    struct Playback {
        Cursor current;
        std::optional<Fade> fade;
        /// By state.
        std::vector<Rig::Binding> bindings;
        Rig::Stance snapshot;
    };

    struct Address {
        int layer;
        int state;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Advance(float seconds, Rig& rig, std::vector<const AnimationClip::Cue*>& cues) override;

    /// Makes room for the controller's layers and parameters.
    void Prepare();
    std::optional<Address> FindState(AnimatorId state, int layer) const;
    std::optional<int> FindParameter(AnimatorId parameter) const;
    const AnimatorController::State& StateAt(int layer, const Cursor& cursor) const;
    AnimatorStateInfo InfoAt(int layer, const Cursor& cursor) const;
    void StartFade(int layer, Fade fade);

    void RunScripts(int layer, Cursor& cursor);
    void TakeTransition(int layer);
    void MoveOn(int layer, float seconds, std::vector<const AnimationClip::Cue*>& cues);
    void Pose(int layer);

    Ref<AnimatorController> _controller;
    BoneMap _bones;
    std::vector<Playback> _layers;
    std::vector<int> _parameters;
    /// As of the last update.
    Rig::Stance _stance;
    /// These serve one update.
    Rig::Stance _layerStance;
    Rig::Stance _fadeStance;
};

template <>
struct Codec<Animator::BoneMap> {
    static void Read(Animator::BoneMap& map, const Reader& reader);
};

} // namespace Engine
