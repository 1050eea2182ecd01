#pragma once

#include <span>
#include <vector>

#include "engine/audio/synthesis.h"
#include "engine/content/asset.h"

namespace Engine {

/// A sound, synthesized from its tones when it is loaded.
class AudioClip final : public Asset {
public:
    static void Describe(Fields<AudioClip>& fields);

    /// In seconds, at pitch 1.
    float length() const;
    std::span<const float> samples() const { return _samples; }

private:
    void OnLoad() override;

    std::vector<Tone> _tones;
    std::vector<float> _samples;
};

} // namespace Engine
