/*
 * Compares the position in each late phase with the last one and turns the object in the world by
 * the distance between them. The default rotation is saved at creation, for Reset.
 */
#include "behaviours/motion/roll_move.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void RollMove::Describe(Fields<RollMove>& fields) {
    fields.Add("_size", &RollMove::_size);
    fields.Add("_is3D", &RollMove::_is3D);
}

void RollMove::OnCreate() { _defaultRotation = transform().rotation(); }

void RollMove::OnStart() { _previousPosition = transform().position(); }

void RollMove::Reset() {
    // Forgets the way covered since the last step, so that a jump just before a reset does not
    // roll the object.
    _previousPosition = transform().position();
    transform().SetRotation(_defaultRotation);
}

Vector3 RollMove::GetRollAxis(const Vector3& previousPosition, const Vector3& currentPosition, bool is3D) {
    const Vector3 d = Math::Normalized(currentPosition - previousPosition);
    const bool isUpright = std::abs(d.y) > std::abs(d.x) && std::abs(d.y) > std::abs(d.z);
    const Vector3 n = is3D && !isUpright ? Axis::Up : -Axis::Forward;
    // A 3D move along +x gives up × (1, 0, 0) = (0, 0, -1).
    return {n.y * d.z - n.z * d.y, n.z * d.x - n.x * d.z, n.x * d.y - n.y * d.x};
}

void RollMove::OnLateUpdate() {
    const Vector3 current = transform().position();
    if (_size != 0) {
        const Vector3 axis = GetRollAxis(_previousPosition, current, _is3D);
        const float degrees = glm::distance(current, _previousPosition) / _size * 90;
        transform().SetRotation(Math::AngleAxis(degrees, axis) * transform().rotation());
    }
    _previousPosition = current;
}

} // namespace Quillmoor
