/*
 * Starts and stops sounds on the output device while counting their time itself. Play and
 * PlayOneShot start a voice and pass the source to the AudioSystem, which then calls Advance.
 * Whether something plays is judged by this count and not by asking the device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"

namespace Engine {
namespace {

// Must stay above 0, because PlayOneShot divides by the pitch.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 10;

/// NaN gives `min`.
float Within(float value, float min, float max) { return value > min ? std::min(value, max) : min; }

IAudioDevice& Output() { return Shared<AudioSystem>().device(); }

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip);
    fields.Add("volume", &AudioSource::_volume);
    fields.Add("pitch", &AudioSource::_pitch);
    fields.Add("loop", &AudioSource::_loop);
    fields.Method("Play", &AudioSource::Play);
    fields.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != _clip) StopClip();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    ApplySettings();
}

void AudioSource::Play() {
    StopClip();
    // Checked after StopClip, so a call that cannot start anything still ends the clip that was
    // playing.
    if (!_clip || !isRunning()) return;
    _voice = Output().Start(_clip->samples(), Settings(1, _loop));
    _isClipPlaying = true;
    Shared<AudioSystem>().Follow(*this);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!clip || !isRunning()) return;
    const VoiceSettings settings = Settings(volumeScale, false);
    // A clip of 2 seconds at pitch 2 lasts 1 second.
    _oneShots.push_back({Output().Start(clip->samples(), settings), clip->length() / settings.pitch});
    Shared<AudioSystem>().Follow(*this);
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& oneShot : _oneShots) Output().Stop(oneShot.voice);
    _oneShots.clear();
}

void AudioSource::Advance(float seconds) {
    for (OneShot& oneShot : _oneShots) oneShot.secondsLeft -= seconds;
    std::erase_if(_oneShots, [](const OneShot& oneShot) { return oneShot.secondsLeft <= 0; });

    if (!_isClipPlaying) return;
    // The clip may have gone while it played; its voice is then stopped too.
    if (!_clip) return StopClip();
    // A clip shows its end position for one frame, so that even the shortest is seen to have started.
    if (!_loop && _time >= _clip->length()) {
        // _voice keeps its number here. A later StopClip may pass it on, which the device ignores
        // for a voice that has ended.
        _isClipPlaying = false;
        _time = 0;
        return;
    }
    // _time counts seconds of the clip, not of the clock: 0.1 seconds at pitch 2 add 0.2.
    _time += seconds * Settings(1, _loop).pitch;
    // Without a loop the time stops at the length, and the next call ends the clip.
    _time = _loop ? Math::Repeat(_time, _clip->length()) : std::min(_time, _clip->length());
}

void AudioSource::StopClip() {
    // Clearing _voice in the same step keeps a second call from stopping it again.
    if (_voice != Voice::None) Output().Stop(std::exchange(_voice, Voice::None));
    _isClipPlaying = false;
    _time = 0;
}

void AudioSource::ApplySettings() const {
    if (_isClipPlaying) Output().Change(_voice, Settings(1, _loop));
}

VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    // Limits apply here and not in the setters, so volume() and pitch() return what was set. A
    // volume of 0.8 scaled by 2 is sent as 1.
    return {Within(_volume * volumeScale, 0, 1), Within(_pitch, MinPitch, MaxPitch), loop};
}

} // namespace Engine
