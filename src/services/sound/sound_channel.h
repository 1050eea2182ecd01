#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/ref.h"

namespace Engine {
class AudioSource;
}

namespace Velmora {

class CachedClip;

float ToDecibel(float value);
float FromDecibel(float decibel);

/// One playing slot of the sound manager. Levels are decibels and times seconds.
class SoundChannel {
public:
    struct Request {
        float volume = 0;
        bool loop = false;
        float pitch = 1;
        float delay = 0;
        float fadeInDuration = 0;
        bool isPaused = false;
    };

    /// What the manager adds to a channel's own level, and the floor of its fades.
    struct Mix {
        float gain;
        float silenceDb;
    };

    explicit SoundChannel(Engine::Ref<Engine::AudioSource> source) : _source(source) {}

    bool Playing() const { return _isPlaying; }
    /// Playing, or waiting to.
    bool Busy() const { return _playRequested || _isPlaying; }
    bool Looping() const;
    std::optional<std::string_view> ClipName() const;
    /// In unscaled time; infinite for a loop.
    double EstimatedEndTime() const { return _estimatedEndTime; }

    /// Does nothing with a clip that failed to load.
    void Play(std::shared_ptr<CachedClip> clip, const Request& request, Mix mix);
    void Step(float deltaTime, Mix mix);
    void SetPitch(float pitch);
    void SetVolume(float volume) { _fadedVolume = volume; }
    /// Fades out; with no duration it stops at its next step.
    void Stop(float fadeDuration, float silenceDb);
    void StopAtOnce();
    void EndPause() { _isPaused = false; }

private:
    void StartWhenDue(float deltaTime);
    /// False once it has faded out.
    bool Fade(float deltaTime, float silenceDb);
    void ApplyVolume(float gain);

    Engine::Ref<Engine::AudioSource> _source;
    std::shared_ptr<CachedClip> _clip;
    bool _playRequested = false;
    bool _isPlaying = false;
    bool _isPaused = false;
    float _delay = 0;
    double _estimatedEndTime = 0;
    float _baseVolume = 0;
    /// Its own level, before the mix's gain.
    float _fadedVolume = 0;
    /// Per second; negative while it fades out.
    float _fadeSpeed = 0;
    /// The level last given to the source.
    std::optional<float> _volume;
};

} // namespace Velmora
