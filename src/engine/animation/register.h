/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterAnimation(Registry& registry);

} // namespace Engine
