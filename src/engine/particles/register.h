/*
 * Declares the function that registers particles and their frame step.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterParticles(Registry& registry);

} // namespace Engine
