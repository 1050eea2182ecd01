#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Sets the start rotation of its systems round a centre angle, each 70 degrees below the one before, and plays the
/// system on its own object.
class ParticleSystemRotator final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ParticleSystemRotator>& fields);

    /// Degrees. Target i starts within `range` of `rotation` − 70 × (i + 1).
    void Play(float rotation, float range);
    void Play(const Engine::Vector3& position, float rotation, float range);

private:
    Engine::Ref<Engine::ParticleSystem> root();

    std::vector<Engine::Ref<Engine::ParticleSystem>> _targets;
    Engine::Ref<Engine::ParticleSystem> _rootInternal;
};

} // namespace Quillmoor
