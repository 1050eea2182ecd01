/*
 * Builds mono samples from a list of tones. Synthesize checks each tone before AddTone adds it to
 * the common mix, where an Oscillator gives the wave and Loudness its envelope. The peak is known
 * only when the last tone is in, so scaling comes at the end.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/audio/audio_device.h"
#include "engine/content/fields.h"
#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr float MaxSeconds = 120;
// Half the sample rate, 22050 Hz, is the highest frequency that samples at this rate can
// represent.
constexpr float MaxFrequency = AudioSampleRate / 2.0f;

// Throws at the first field out of range, naming the tone by its index. NaN fails both comparisons
// and is refused as well.
void Check(const Tone& tone, std::size_t index) {
    const auto require = [index](const char* field, float value, float min, float max) {
        if (value >= min && value <= max) return;
        throw std::invalid_argument(fmt::format("tones[{}].{} must be from {} to {}", index, field, min, max));
    };
    require("frequency", tone.frequency, 1, MaxFrequency);
    require("slideTo", tone.slideTo, 0, MaxFrequency);
    require("start", tone.start, 0, MaxSeconds);
    // The lower bound keeps AddTone from dividing by 0 and gives at least 44 samples.
    require("duration", tone.duration, 0.001f, MaxSeconds);
    require("volume", tone.volume, 0, 1);
    require("attack", tone.attack, 0, MaxSeconds);
    require("release", tone.release, 0, MaxSeconds);
    require("halfLife", tone.halfLife, 0, MaxSeconds);
}

// Keeps its phase in cycles, from 0 to 1, so that a changing frequency bends the wave without a
// jump. The noise generator starts from its default seed, so a tone sounds the same on each load.
class Oscillator {
public:
    explicit Oscillator(Waveform wave) : _wave(wave) {}

    /// The next sample, from -1 to 1.
    float Next(float frequency) {
        const float step = frequency / AudioSampleRate;
        const auto phase = static_cast<float>(_phase);
        _phase = std::fmod(_phase + step, 1.0);
        switch (_wave) {
            case Waveform::Sine: return std::sin(2 * Math::Pi * phase);
            // Starts at 0, reaches 1 at phase 0.25 and -1 at 0.75.
            case Waveform::Triangle: return Math::PingPong(4 * phase + 1, 2) - 1;
            case Waveform::Square: return phase < 0.5f ? 1 : -1;
            case Waveform::Saw: return 2 * phase - 1;
            case Waveform::Noise: return NextNoise(step);
        }
        return 0;
    }

private:
    float NextNoise(float cutoff) {
        const float white = 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
        // A low-pass filter: each sample goes part of the way to the new random value. `cutoff` is
        // a share of the sample rate; 0.1 moves about 47% of the way.
        _dulledNoise = Math::Lerp(_dulledNoise, white, 1 - std::exp(-2 * Math::Pi * cutoff));
        return _dulledNoise;
    }

    Waveform _wave;
    double _phase = 0;
    /// Not the engine's generator: loading a sound must not change a run.
    std::minstd_rand _noise;
    float _dulledNoise = 0;
};

float Loudness(const Tone& tone, float time) {
    // A length of 0 gives 1 at once, without dividing. With 0.01 seconds left of a 0.02 release,
    // the factor is 0.5.
    const auto ramp = [](float elapsed, float length) { return elapsed < length ? elapsed / length : 1; };
    // With a half-life of 0.2, a quarter is left after 0.4 seconds.
    const float decay = tone.halfLife > 0 ? std::exp2(-time / tone.halfLife) : 1;
    return tone.volume * decay * ramp(time, tone.attack) * ramp(tone.duration - time, tone.release);
}

void AddTone(const Tone& tone, std::vector<float>& mix) {
    const std::size_t first = Math::RoundToInt(tone.start * AudioSampleRate);
    const std::size_t count = Math::RoundToInt(tone.duration * AudioSampleRate);
    // The mix only grows, and new samples are 0, so gaps between tones are silent and tones may
    // come in any order.
    mix.resize(std::max(mix.size(), first + count));
    // The ratio is raised to the elapsed share of the duration: 440 to 880 passes about 622
    // halfway.
    const float slide = tone.slideTo > 0 ? tone.slideTo / tone.frequency : 1;
    Oscillator oscillator(tone.wave);
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / AudioSampleRate;
        mix[first + i] +=
            Loudness(tone, time) * oscillator.Next(tone.frequency * std::pow(slide, time / tone.duration));
    }
}

} // namespace

void Tone::Describe(Fields<Tone>& fields) {
    fields.Add("wave", &Tone::wave);
    fields.Add("frequency", &Tone::frequency);
    fields.Add("slideTo", &Tone::slideTo);
    fields.Add("start", &Tone::start);
    fields.Add("duration", &Tone::duration);
    fields.Add("volume", &Tone::volume);
    fields.Add("attack", &Tone::attack);
    fields.Add("release", &Tone::release);
    fields.Add("halfLife", &Tone::halfLife);
}

std::vector<float> Synthesize(std::span<const Tone> tones) {
    std::vector<float> mix;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        Check(tones[i], i);
        AddTone(tones[i], mix);
    }
    // Starting at 1 leaves quiet mixes as they are. A peak of 1.6 divides every sample by 1.6,
    // which keeps the balance between tones.
    float peak = 1;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    for (float& sample : mix) sample /= peak;
    return mix;
}

} // namespace Engine
