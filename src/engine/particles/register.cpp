/*
 * Registers the particle component and hooks AdvanceAll into the current runtime's particle step,
 * without which no system would advance.
 */
#include "engine/particles/register.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"

namespace Engine {

void RegisterParticles(Registry& registry) {
    registry.Add<ParticleSystem>("ParticleSystem");
    Runtime::Current().At(FrameStep::Particles, ParticleSystem::AdvanceAll);
}

} // namespace Engine
