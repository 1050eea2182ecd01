/*
 * Declares the call that adds the interface to the engine.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterInterface(Registry& registry);

} // namespace Engine
