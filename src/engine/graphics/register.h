/*
 * Declares the one call that registers graphics with a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterGraphics(Registry& registry);

} // namespace Engine
