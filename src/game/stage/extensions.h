#pragma once

#include "engine/audio/audio_source.h"
#include "engine/content/type_info.h"
#include "engine/scene/scene_object.h"

namespace VavuroVero {

namespace Extensions {

/// Fills an empty handle with the object's audio source, adding one if need be.
inline void PrepareAudioSource(const Engine::Component& component, Engine::Ref<Engine::AudioSource>& audioSource) {
    if (!audioSource) audioSource = component.gameObject().FindOrAdd<Engine::AudioSource>();
}

} // namespace Extensions

} // namespace VavuroVero
