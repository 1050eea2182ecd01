/*
 * Queues play requests and serves one per update by moving a single instance, setting the start
 * colours of its systems and playing it. Init has to come first: it picks that instance and
 * records the colours, and without an instance the other calls do nothing.
 */
#include "behaviours/animation/particle_system_play_queue.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void ParticleSystemPlayQueue::Describe(Fields<ParticleSystemPlayQueue>& fields) {
    fields.Add("_particleSystem", &ParticleSystemPlayQueue::_particleSystem);
}

void ParticleSystemPlayQueue::Init(Transform& parent, Ref<ParticleSystem> overrideParticle) {
    if (overrideParticle) _particleSystem = overrideParticle;
    if (!_particleSystem) return;
    // An object that belongs to no scene is a template and cannot play where it is, so a copy is
    // made.
    const bool isTemplate = !_particleSystem->gameObject().scene();
    _main = isTemplate ? Instantiate(_particleSystem, parent) : _particleSystem;
    _particles = _main->FindAllInChildren<ParticleSystem>(Include::Inactive);
    _defaultColors.clear();
    // Recorded before a play can overwrite them. After a red request, one without a colour brings
    // these back.
    for (const Ref<ParticleSystem>& system : _particles) _defaultColors.emplace(system, system->startColor);
}

void ParticleSystemPlayQueue::Play(const Vector3& position) {
    if (_main) _paramQueue.push_back({position, std::nullopt});
}

void ParticleSystemPlayQueue::Play(const Vector3& position, const Color& color) {
    if (_main) _paramQueue.push_back({position, color});
}

void ParticleSystemPlayQueue::Update() {
    if (!_main || _paramQueue.empty()) return;
    const Param param = _paramQueue.front();
    _paramQueue.pop_front();
    _main->transform().SetPosition(param.position);
    for (const Ref<ParticleSystem>& system : _particles) {
        // A listed system may have been destroyed since Init.
        if (!system) continue;
        system->startColor = param.color ? *param.color : _defaultColors.at(system);
    }
    _main->Play(true);
}

void ParticleSystemPlayQueue::Stop(bool withChildren, ParticleSystem::StopBehavior stopBehavior) {
    // Requests still in the queue are kept, so the next update plays again.
    if (_main) _main->Stop(withChildren, stopBehavior);
}

void ParticleSystemPlayQueueController::Describe(Fields<ParticleSystemPlayQueueController>& fields) {
    fields.Add("_particleSystemPlayQueue", &ParticleSystemPlayQueueController::_particleSystemPlayQueue);
}

} // namespace Quillmoor
