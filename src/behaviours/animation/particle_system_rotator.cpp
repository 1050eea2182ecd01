/*
 * Draws a start rotation for the targets in list order, then plays the system found on its own
 * object. That lookup is kept after the first success and repeated while it finds nothing.
 */
#include "behaviours/animation/particle_system_rotator.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

namespace {

constexpr float StepDegrees = 70;

} // namespace

void ParticleSystemRotator::Describe(Fields<ParticleSystemRotator>& fields) {
    fields.Add("_targets", &ParticleSystemRotator::_targets);
}

Ref<ParticleSystem> ParticleSystemRotator::root() {
    if (!_rootInternal) _rootInternal = Find<ParticleSystem>();
    return _rootInternal;
}

void ParticleSystemRotator::Play(float rotation, float range) {
    float center = rotation;
    for (const Ref<ParticleSystem>& target : _targets) {
        // The step comes before the draw. With a rotation of 90 and a range of 20, the first
        // target gets 10 to 30 and the second −60 to −40. An empty entry still uses up its step.
        center -= StepDegrees;
        // The engine's particles take degrees.
        const float degrees = Random::Range(center - range / 2, center + range / 2);
        if (target) target->startRotation = {degrees, degrees};
    }
    if (const Ref<ParticleSystem> own = root()) own->Play(true);
}

void ParticleSystemRotator::Play(const Vector3& position, float rotation, float range) {
    transform().SetPosition(position);
    Play(rotation, range);
}

} // namespace Quillmoor
