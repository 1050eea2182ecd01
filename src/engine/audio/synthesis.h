#pragma once

#include <span>
#include <vector>

#include "engine/content/fields_fwd.h"

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// One note of a synthesized sound. Times are in seconds and frequencies in hertz.
struct Tone {
    static void Describe(Fields<Tone>& fields);

    Waveform wave = Waveform::Sine;
    /// For noise, the frequency above which it is dulled.
    float frequency = 440;
    /// The frequency reached at the end, by even musical steps; 0 holds the pitch.
    float slideTo = 0;
    float start = 0;
    float duration = 0.1f;
    float volume = 0.5f;
    /// The fade in at the beginning and the fade out before the end.
    float attack = 0.005f;
    float release = 0.02f;
    /// The time in which the note loses half its loudness; 0 holds it.
    float halfLife = 0;
};

/// Mixes the tones at `AudioSampleRate`; a mix that would clip is turned down until it fits.
/// Throws when a tone has a value that cannot be played.
std::vector<float> Synthesize(std::span<const Tone> tones);

} // namespace Engine
