/*
 * Moves the chaser in a straight line from its remembered position toward a goal that is worked
 * out afresh from the target on each step.
 */
#include "behaviours/motion/chaser.h"

#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

Chaser::Updater::Updater(Ref<Transform> chaser, Ref<Transform> target, const Vector3& offsetTargetLocalPosition,
                         float speed)
    : _chaser(chaser),
      _target(target),
      _offsetTargetLocalPosition(offsetTargetLocalPosition),
      _speed(speed),
      _prevPosition(chaser ? chaser->position() : Vector3()) {}

bool Chaser::Updater::Update(float deltaTime) {
    if (!_chaser || !_target) return true;
    const Vector3 goal = _target->TransformPoint(_offsetTargetLocalPosition);
    const float step = _speed * deltaTime;
    // A goal nearer than one step is taken exactly: at speed 100 and 0.02 s the step is 2, so a
    // gap of 1.5 closes and ends the move.
    if (glm::distance(_chaser->position(), goal) < step) {
        _chaser->SetPosition(goal);
        return true;
    }
    _chaser->SetPosition(_prevPosition + Math::Normalized(goal - _prevPosition) * step);
    _prevPosition = _chaser->position();
    return false;
}

} // namespace Quillmoor
