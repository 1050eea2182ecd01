#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"
#include "utils/ordered_map.h"

namespace Quillmoor {

/// Plays one effect at requested places, one request per `Update`, moving its one instance each time.
class ParticleSystemPlayQueue {
public:
    struct Param {
        Engine::Vector3 position;
        /// Without one the systems take back the colours that they had.
        std::optional<Engine::Color> color;
    };

    static void Describe(Engine::Fields<ParticleSystemPlayQueue>& fields);

    /// Uses `overrideParticle` when given. A template is copied under `parent`; a scene's effect is used as it is.
    /// Meant to run once.
    void Init(Engine::Transform& parent, Engine::Ref<Engine::ParticleSystem> overrideParticle = nullptr);
    /// These queue a play; before a successful `Init` they do nothing.
    void Play(const Engine::Vector3& position);
    void Play(const Engine::Vector3& position, const Engine::Color& color);
    /// Serves the oldest request.
    void Update();
    void Stop(bool withChildren = true,
              Engine::ParticleSystem::StopBehavior stopBehavior = Engine::ParticleSystem::StopBehavior::StopEmitting);

    /// The instance that plays; empty before `Init`.
    Engine::Ref<Engine::ParticleSystem> main() const { return _main; }

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::ParticleSystem> _main;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    std::deque<Param> _paramQueue;
    Utils::OrderedMap<Engine::Ref<Engine::ParticleSystem>, Engine::Color> _defaultColors;
};

/// Serves its queue in the late phase. It sets the queue up on creation, under its own object.
class ParticleSystemPlayQueueController final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ParticleSystemPlayQueueController>& fields);

    ParticleSystemPlayQueue& queue() { return _particleSystemPlayQueue; }
    void Play(const Engine::Vector3& position) { _particleSystemPlayQueue.Play(position); }
    void Play(const Engine::Vector3& position, const Engine::Color& color) {
        _particleSystemPlayQueue.Play(position, color);
    }

private:
    void OnCreate() override { _particleSystemPlayQueue.Init(transform()); }
    void OnLateUpdate() override { _particleSystemPlayQueue.Update(); }

    ParticleSystemPlayQueue _particleSystemPlayQueue;
};

} // namespace Quillmoor
