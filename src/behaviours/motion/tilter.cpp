/*
 * Sets the rotation outright in each late phase, so other turns of the object do not last.
 */
#include "behaviours/motion/tilter.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void Tilter::Describe(Fields<Tilter>& fields) {
    fields.Add("tiltRotate", &Tilter::tiltRotate);
    fields.Add("rotateType", &Tilter::rotateType);
}

void Tilter::Tilt(Transform& transform, RotateType rotateType, const Vector3& tiltRotate) {
    switch (rotateType) {
        case RotateType::World: transform.SetRotation(Math::Euler(tiltRotate)); break;
        case RotateType::Local:
            // Leaves just the parent's rotation to be read back below; without it the default tilt
            // would add another 30 degrees each time.
            transform.SetLocalRotation({});
            transform.SetRotation(Math::Euler(tiltRotate) * transform.rotation());
            break;
    }
}

} // namespace Quillmoor
