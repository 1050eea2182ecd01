/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterAudio(Registry& registry);

} // namespace Engine
