/*
 * Turns the object each frame by its rate times the frame time, multiplied on the right to act
 * about its own axes.
 */
#include "behaviours/motion/rotator.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void Rotator::Describe(Fields<Rotator>& fields) { fields.Add("_rotatePerSecond", &Rotator::_rotatePerSecond); }

void Rotator::OnUpdate() {
    transform().SetLocalRotation(transform().localRotation() * Math::Euler(_rotatePerSecond * Time::deltaTime()));
}

} // namespace Quillmoor
