#pragma once

#include <cstdint>
#include <span>

namespace Engine {

/// Every clip is mono, at this many samples a second.
constexpr int AudioSampleRate = 44100;

/// Names one sound that a device plays. Numbers are never reused.
enum class Voice : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1; ///< Linear, 0 to 1.
    float pitch = 1;  ///< Playing speed: 2 is an octave up.
    bool loop = false;
};

/// The loudspeaker. It only makes sound: sources keep their own time, so a run is the same with any device or none.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Copies the samples and plays them. `Change` and `Stop` ignore a voice that has ended.
    virtual Voice Start(std::span<const float> samples, const VoiceSettings& settings) = 0;
    virtual void Change(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Applies the output's configuration again.
    virtual void Reset() = 0;
};

} // namespace Engine
