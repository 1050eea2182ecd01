/*
 * Hooks itself into the frame's audio step and advances the followed sources there by unscaled
 * time. Sources that are gone or have finished are dropped after each pass.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Engine {

AudioSystem::AudioSystem() {
    Runtime::Current().At(FrameStep::Audio, [this] { Advance(Time::unscaledDeltaTime()); });
}

IAudioDevice& AudioSystem::device() {
    IAudioDevice* const provided = Device<IAudioDevice>();
    return provided ? *provided : _silence;
}

void AudioSystem::Follow(AudioSource& source) {
    // A source listed twice would advance at double speed.
    if (std::find(_playing.begin(), _playing.end(), &source) == _playing.end()) _playing.emplace_back(source);
}

void AudioSystem::Advance(float seconds) {
    for (const Ref<AudioSource>& source : _playing) {
        if (source) source->Advance(seconds);
    }
    std::erase_if(_playing, [](const Ref<AudioSource>& source) { return !source || !source->isPlaying(); });
}

} // namespace Engine
