/*
 * Colours a group of particle systems and plays it. The colour setters walk the stored list, while
 * playing goes through the main system alone, so the list has to match what lies below that
 * system: one that is missing from it still plays, but keeps its old colour.
 */
#include "behaviours/animation/particle_system_controller.h"

#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void ParticleSystemController::Describe(Fields<ParticleSystemController>& fields) {
    fields.Add("_mainParticleSystem", &ParticleSystemController::_mainParticleSystem);
    fields.Add("_particleSystems", &ParticleSystemController::_particleSystems);
    fields.Method("FindParticleSystemsInChildren", &ParticleSystemController::FindParticleSystemsInChildren);
}

void ParticleSystemController::SetMaterialColor(const Color& color) {
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        if (!system) continue;
        // A system whose object has no renderer is passed over.
        if (const Ref<Renderer> renderer = system->gameObject().Find<Renderer>()) renderer->material()->color = color;
    }
}

void ParticleSystemController::SetStartColor(const Color& color) {
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        if (system) system->startColor = color;
    }
}

void ParticleSystemController::Play() {
    if (_mainParticleSystem) _mainParticleSystem->Play(true);
}

void ParticleSystemController::FindParticleSystemsInChildren() {
    // Replaces the whole list, entries set by hand included. Inactive objects count, so systems
    // switched off now can still take colours.
    _particleSystems = FindAllInChildren<ParticleSystem>(Include::Inactive);
}

} // namespace Quillmoor
