#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/curve.h"

namespace Engine {

class Reader;
template <class T>
struct Codec;

/// Keyframed motion of named transforms. Times run from 0 to 1 over the clip.
class AnimationClip final : public Asset {
public:
    /// Position and rotation are added to a transform's rest pose; scale replaces it.
    enum class Channel { X, Y, Z, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ };
    static constexpr size_t ChannelCount = 9;

    struct Track {
        /// The name of an object at or below the player's, or a path from it.
        std::string target;
        Channel channel;
        Curve curve;
    };

    /// The tracks as content writes them, before the keys are joined up.
    struct Keys {
        std::vector<Track> tracks;
    };

    /// A call by name to the components on the player's object.
    struct Cue {
        float time = 0;
        std::string method;
        std::any argument;
    };

    static void Describe(Fields<AnimationClip>& fields);

    /// Seconds.
    float length() const { return _length; }
    bool isLooping() const { return _isLooping; }
    const std::vector<Track>& tracks() const { return _keys.tracks; }

    /// Where in the clip a player is after that many passes.
    float TimeAfter(double passes) const;
    /// Appends the events met from `from` up to, but not including, `to`; both in passes.
    void CollectCues(double from, double to, std::vector<const Cue*>& cues) const;

private:
    void OnLoad() override;

    float _length = 1;
    bool _isLooping = true;
    Ref<AnimationClip> _like;
    Keys _keys;
    std::vector<Cue> _cues;
};

template <>
struct Codec<AnimationClip::Keys> {
    static void Read(AnimationClip::Keys& keys, const Reader& reader);
};

template <>
struct Codec<AnimationClip::Cue> {
    static void Read(AnimationClip::Cue& cue, const Reader& reader);
};

} // namespace Engine
