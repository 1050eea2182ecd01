#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace Platform {

/// The system's default sound output, or nothing when it has none. One device may be open at a time.
std::unique_ptr<Engine::IAudioDevice> OpenSpeakers();

/// A device that mixes exactly as the speakers do, into memory.
class ILoopbackDevice : public Engine::IAudioDevice {
public:
    /// The next stretch of the mix, mono, at `Engine::AudioSampleRate`.
    virtual std::vector<float> Listen(float seconds) = 0;
};

/// Throws when the sound library cannot mix into memory.
std::unique_ptr<ILoopbackDevice> OpenLoopback();

} // namespace Platform
