#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Colours and plays an effect made of several particle systems.
class ParticleSystemController final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ParticleSystemController>& fields);

    Engine::Ref<Engine::ParticleSystem> mainParticleSystem() const { return _mainParticleSystem; }

    /// Each listed system's own material takes the colour.
    void SetMaterialColor(const Engine::Color& color);
    void SetStartColor(const Engine::Color& color);
    /// Plays the main system with those below it.
    void Play();

    /// Lists every system on this object and below it.
    void FindParticleSystemsInChildren();

private:
    /// As a rule the root of the effect; it should not play by itself when enabled, nor should the others.
    Engine::Ref<Engine::ParticleSystem> _mainParticleSystem;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
};

} // namespace Quillmoor
