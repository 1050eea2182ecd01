/*
 * Steers a 2D body toward a target or a fixed point with a force on each fixed step.
 */
#include "behaviours/physics/move_by_physics_2d.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void MoveByPhysics2D::Describe(Fields<MoveByPhysics2D>& fields) {
    fields.Add("_speed", &MoveByPhysics2D::_speed);
    fields.Add("_target", &MoveByPhysics2D::_target);
}

Vector2 MoveByPhysics2D::GetDestination() const {
    // The target wins over the point, which is kept and takes effect again once the target is
    // gone.
    if (_target) return Vector2(_target->position());
    return _destination ? Vector2(*_destination) : Vector2();
}

Ref<Body2D> MoveByPhysics2D::body() {
    if (!_rigidbody2DInternal) _rigidbody2DInternal = Find<Body2D>();
    return _rigidbody2DInternal;
}

void MoveByPhysics2D::OnFixedUpdate() {
    if (!_destination && !_target) return;
    const Ref<Body2D> own = body();
    if (!own) return;
    const Vector2 direction = Math::Normalized(GetDestination() - own->position());
    // The force is the gap between wanted and current velocity, so it fades as they meet: at speed
    // 1 toward (1, 0), a velocity of (0.25, 0) gives (0.75, 0).
    own->AddForce(direction * _speed - own->velocity(), ForceMode2D::Force);
}

} // namespace Quillmoor
