/*
 * Drives one audio source through waiting, playing and fading. Play stores the request, and Step
 * starts it once the delay is over and the clip has loaded, then moves the fade and ends the
 * channel when the fade or the source is finished. The clip stays referenced from Play to
 * StopAtOnce, which keeps ClipManager from destroying its audio.
 */
#include "services/sound/sound_channel.h"

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "services/sound/clip_manager.h"

namespace Velmora {

using namespace Engine;

// 1 gives 0 dB and 0.1 gives -20; zero and below give the lowest finite float.
float ToDecibel(float value) { return value > 0 ? 20 * std::log10(value) : std::numeric_limits<float>::lowest(); }

float FromDecibel(float decibel) { return std::pow(10.0f, decibel / 20); }

bool SoundChannel::Looping() const { return _source->loop(); }

std::optional<std::string_view> SoundChannel::ClipName() const {
    if (!_clip) return std::nullopt;
    return _clip->Name();
}

void SoundChannel::Play(std::shared_ptr<CachedClip> clip, const Request& request, Mix mix) {
    // Comes before StopAtOnce, so a failed clip leaves the present sound running.
    if (clip->Failed()) return;
    StopAtOnce();
    _source->SetLoop(request.loop);
    _source->SetPitch(request.pitch);
    _estimatedEndTime = request.loop ? Math::Infinity : Time::unscaledTime() + clip->Length();
    _clip = std::move(clip);
    _clip->Refer();
    _playRequested = true;

    const bool fadesIn = request.fadeInDuration > 0;
    _baseVolume = request.volume;
    _fadeSpeed = fadesIn ? (_baseVolume - mix.silenceDb) / request.fadeInDuration : 0;
    _fadedVolume = fadesIn ? mix.silenceDb : _baseVolume;
    ApplyVolume(mix.gain);

    _delay = request.delay;
    _isPaused = request.isPaused;
    Step(0, mix);
}

void SoundChannel::Step(float deltaTime, Mix mix) {
    // A paused channel does not act on Stop either until EndPause; StopAtOnce still works.
    if (_isPaused) return;
    if (_playRequested) StartWhenDue(deltaTime);
    if (!_isPlaying) return;
    if (Fade(deltaTime, mix.silenceDb) && _source->isPlaying()) {
        ApplyVolume(mix.gain);
    } else {
        StopAtOnce();
    }
}

void SoundChannel::StartWhenDue(float deltaTime) {
    // The delay is tested before it is reduced, and it goes on running down while the clip loads.
    if (std::exchange(_delay, _delay - deltaTime) > 0 || _clip->Loading()) return;
    if (_clip->Failed()) return StopAtOnce();
    _playRequested = false;
    _source->SetClip(_clip->audio());
    _source->Play();
    _isPlaying = true;
}

bool SoundChannel::Fade(float deltaTime, float silenceDb) {
    if (_fadeSpeed == 0) return true;
    // Stop's mark for ending without a fade. It is caught before the multiplication below, where a
    // zero deltaTime would make NaN.
    if (_fadeSpeed == -Math::Infinity) return false;
    const bool isRising = _fadeSpeed > 0;
    const float ceiling = isRising ? std::min(_baseVolume, 0.0f) : 0;
    _fadedVolume = Math::Clamp(_fadedVolume + _fadeSpeed * deltaTime, silenceDb, ceiling);
    if (isRising && _fadedVolume == ceiling) _fadeSpeed = 0;
    return isRising || _fadedVolume > silenceDb;
}

void SoundChannel::ApplyVolume(float gain) {
    const float volume = _fadedVolume + gain;
    if (std::exchange(_volume, volume) != volume) _source->SetVolume(FromDecibel(volume));
}

void SoundChannel::SetPitch(float pitch) { _source->SetPitch(pitch); }

void SoundChannel::Stop(float fadeDuration, float silenceDb) {
    const bool canFade = fadeDuration > 0 && _baseVolume > silenceDb;
    // The speed is based on the full volume: from 0 to -80 dB in 0.5 s is -160 per second, so a
    // channel already at -40 is silent after 0.25 s.
    _fadeSpeed = canFade ? (silenceDb - _baseVolume) / fadeDuration : -Math::Infinity;
}

void SoundChannel::StopAtOnce() {
    if (_source) _source->Stop();
    if (const auto clip = std::exchange(_clip, nullptr)) clip->Release();
    _playRequested = _isPlaying = false;
}

} // namespace Velmora
