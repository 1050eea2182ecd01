#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Engine {

/// Keeps the time of the sources that play. Reach it through `Shared<AudioSystem>()`.
class AudioSystem {
public:
    AudioSystem();

    /// The provided device, or one that makes no sound.
    IAudioDevice& device();
    /// Advances the source every frame until it falls silent.
    void Follow(AudioSource& source);

    /// Applies the output's configuration again, as after another program has had it. What plays goes on playing.
    void ResetDevice() { device().Reset(); }

private:
    class Silence final : public IAudioDevice {
        Voice Start(std::span<const float>, const VoiceSettings&) override { return Voice::None; }
        void Change(Voice, const VoiceSettings&) override {}
        void Stop(Voice) override {}
        void Reset() override {}
    };

    void Advance(float seconds);

    Silence _silence;
    std::vector<Ref<AudioSource>> _playing;
};

} // namespace Engine
