#pragma once

#include <optional>

#include "engine/animation/animated.h"

namespace Engine {

/// Plays single clips by name, without states or fades. A clip that does not loop stays on its last pose.
class ClipPlayer final : public Animated {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// Need not be among the named clips.
    Ref<AnimationClip> defaultClip;
    /// Plays the default clip whenever it is switched on.
    bool playAutomatically = true;

    /// Each is known by its asset's name.
    const std::vector<Ref<AnimationClip>>& clips() const { return _clips; }
    Ref<AnimationClip> FindClip(std::string_view name) const;
    /// Replaces a clip of the same name.
    void AddClip(Ref<AnimationClip> clip);
    /// Stops, too.
    void RemoveAllClips();

    /// Plays the named clip or, for an empty name, the default one; a clip that is playing plays on. Logs a warning
    /// and returns false when there is none.
    bool Play(std::string_view name = {});
    bool isPlaying() const { return _playing.has_value(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds, Rig& rig, std::vector<const AnimationClip::Cue*>& cues) override;

    std::vector<Ref<AnimationClip>> _clips;
    std::optional<Rig::Binding> _playing;
    double _passes = 0;
    Rig::Stance _stance;
};

} // namespace Engine
