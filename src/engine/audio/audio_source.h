#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioClip;

/// Plays one clip that can loop and be stopped, and any number of one-shots over it. Sound has no position and runs in
/// real time, whatever the time scale. A source that is switched off falls silent and plays nothing.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    Ref<AudioClip> clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void SetClip(Ref<AudioClip> clip);

    /// Linear; heard from 0 to 1. Volume, pitch and loop reach the playing clip at once; a one-shot keeps those it
    /// started with.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    /// The playing speed: 2 is an octave up.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);

    /// Starts the clip from its beginning. Without a clip, these two do nothing.
    void Play();
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot can still be heard.
    bool isPlaying() const { return _isClipPlaying || !_oneShots.empty(); }
    /// Seconds into the clip; 0 when it does not play.
    float time() const { return _time; }

private:
    friend class AudioSystem;

    struct OneShot {
        Voice voice;
        float secondsLeft;
    };

    void OnDisable() override { Stop(); }

    void Advance(float seconds);
    void StopClip();
    void ApplySettings() const;
    VoiceSettings Settings(float volumeScale, bool loop) const;

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;

    bool _isClipPlaying = false;
    float _time = 0;
    Voice _voice = Voice::None;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine
