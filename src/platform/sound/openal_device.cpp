/*
 * Plays mono float samples through OpenAL, either to the default output or into memory.
 * OpenAlDevice does the voice handling for both, and its Interface parameter lets LoopbackDevice
 * add Listen to the same code. Construction may leave a device without a context, so the two
 * factories at the end check isOpen before they hand one out, and the other methods count on that
 * check.
 */
#include "platform/sound/openal_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {
using namespace Engine;

namespace {

constexpr int ChannelCount = 64;

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

/// Plays voices on a fixed number of channels, through a limiter that keeps any crowd of them from clipping.
template <class Interface>
class OpenAlDevice : public Interface {
public:
    OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes)
        : _device(device, alcCloseDevice), _attributes(std::move(attributes)) {
        // OpenAL reads these as pairs of name and value up to the closing 0, so nothing may be
        // added after it. They are kept in a member because Reset passes them again.
        _attributes.insert(_attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        // A null device is allowed here: the context stays empty, isOpen returns false and the
        // destructor has nothing to delete.
        if (device) _context.reset(alcCreateContext(device, _attributes.data()));
        if (!_context) return;
        alcMakeContextCurrent(_context.get());
        for (Channel& channel : _channels) {
            alGenSources(1, &channel.source);
            alGenBuffers(1, &channel.buffer);
        }
    }

    ~OpenAlDevice() override {
        if (!_context) return;
        for (const Channel& channel : _channels) {
            // The source goes first, since OpenAL refuses to delete a buffer that a source still
            // holds.
            alDeleteSources(1, &channel.source);
            alDeleteBuffers(1, &channel.buffer);
        }
        // A context should not be current when it is destroyed. The members then go in reverse
        // order, the context before the device, as OpenAL requires; keep _device declared above
        // _context.
        alcMakeContextCurrent(nullptr);
    }

    bool isOpen() const { return _context != nullptr; }

    Voice Start(std::span<const float> samples, const VoiceSettings& settings) override {
        Channel& channel = FreeOrOldestChannel();
        // Numbers only grow, so a smaller voice is an older one. Once a channel is reused its
        // former voice is no longer found, and Change or Stop on that voice does nothing.
        channel.voice = Voice{++_startedCount};
        // OpenAL rejects new data for a buffer that is attached to a source, so the source is
        // stopped and emptied before the buffer is filled. The samples are copied, and the caller
        // may release them afterwards.
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, AL_NONE);
        alBufferData(channel.buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     AudioSampleRate);
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer));
        channel.Apply(settings);
        alSourcePlay(channel.source);
        return channel.voice;
    }

    void Change(Voice voice, const VoiceSettings& settings) override {
        if (Channel* const channel = Find(voice)) channel->Apply(settings);
    }

    void Stop(Voice voice) override {
        if (const Channel* const channel = Find(voice)) alSourceStop(channel->source);
    }

    void Reset() override { alcResetDeviceSOFT(_device.get(), _attributes.data()); }

protected:
    DeviceHandle _device;

private:
    struct Channel {
        void Apply(const VoiceSettings& settings) {
            isLooping = settings.loop;
            alSourcef(source, AL_GAIN, settings.volume);
            alSourcef(source, AL_PITCH, settings.pitch);
            alSourcei(source, AL_LOOPING, settings.loop);
        }

        bool isPlaying() const {
            // The starting value counts as not playing, should the query fail. An effect that has
            // run to its end frees its channel this way, with no call to Stop.
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state == AL_PLAYING;
        }

        ALuint source = 0;
        ALuint buffer = 0;
        Voice voice = Voice::None;
        bool isLooping = false;
    };

    Channel* Find(Voice voice) {
        const auto found = std::ranges::find(_channels, voice, &Channel::voice);
        return found == _channels.end() ? nullptr : &*found;
    }

    /// With every channel busy, the oldest effect gives way before any loop does.
    Channel& FreeOrOldestChannel() {
        const auto free = std::ranges::find(_channels, false, &Channel::isPlaying);
        if (free != _channels.end()) return *free;
        // False sorts before true, so effects come before loops, and then the lowest voice wins.
        // With a loop 2 and effects 5 and 9, effect 5 gives way; a loop does so only when every
        // channel loops.
        return *std::ranges::min_element(_channels, {},
                                         [](const Channel& c) { return std::pair(c.isLooping, c.voice); });
    }

    std::vector<ALCint> _attributes;
    ContextHandle _context{nullptr, alcDestroyContext};
    std::array<Channel, ChannelCount> _channels;
    std::uint64_t _startedCount = 0;
};

// A loopback context has no hardware to take a format from, so channels, sample type and rate must
// all be given.
class LoopbackDevice final : public OpenAlDevice<ILoopbackDevice> {
public:
    LoopbackDevice()
        : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                        AudioSampleRate}) {}

    // The mix moves on only as it is rendered here, so successive calls return adjoining
    // stretches. In mono one sample is one frame, which makes the vector's size the frame count.
    std::vector<float> Listen(float seconds) override {
        std::vector<float> samples(std::lround(seconds * AudioSampleRate));
        alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
        return samples;
    }
};

/// Sound drivers print a page of complaints when a machine has no sound card; this keeps them out of the log.
class MutedStandardError {
public:
    // Swaps the descriptor itself, because C libraries write to it without passing through C++
    // streams. If a step fails, standard error stays as it was.
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        _original = dup(STDERR_FILENO);
        if (_original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (_original < 0) return;
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = -1;
};

} // namespace

std::unique_ptr<IAudioDevice> OpenSpeakers() {
    // Silences the whole process until this function returns, so messages from other threads are
    // lost meanwhile too.
    const MutedStandardError muted;
    auto device = std::make_unique<OpenAlDevice<IAudioDevice>>(alcOpenDevice(nullptr), std::vector<ALCint>{});
    if (!device->isOpen()) return nullptr;
    return device;
}

std::unique_ptr<ILoopbackDevice> OpenLoopback() {
    auto device = std::make_unique<LoopbackDevice>();
    if (!device->isOpen()) throw std::runtime_error("The sound library cannot mix into memory.");
    return device;
}

} // namespace Platform
