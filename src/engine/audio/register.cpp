/*
 * Adds the audio types to a registry, each under a string equal to its class name.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"

namespace Engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioClip>("AudioClip");
    registry.Add<AudioSource>("AudioSource");
}

} // namespace Engine
