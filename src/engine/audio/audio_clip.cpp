/*
 * Synthesizes a clip's samples once, as it loads, so that playing it and asking its length need
 * only the stored result.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/content/fields.h"

namespace Engine {

void AudioClip::Describe(Fields<AudioClip>& fields) { fields.Add("tones", &AudioClip::_tones); }

// 22050 samples give 0.5 seconds.
float AudioClip::length() const { return static_cast<float>(_samples.size()) / AudioSampleRate; }

void AudioClip::OnLoad() {
    if (_tones.empty()) throw std::invalid_argument("a sound needs at least one tone");
    _samples = Synthesize(_tones);
}

} // namespace Engine
