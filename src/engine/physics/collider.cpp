/*
 * Links a component to its `Volume`, the record that the physics world works with. Enabling and
 * disabling add and remove the volume, while moves and changes of shape only mark it stale, so
 * several changes can share one update.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/physics/attachment.h"
#include "engine/physics/world/physics_world.h"

namespace Engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::_center);
    fields.Add("isTrigger", &Collider::_isTrigger);
}

Collider::Collider() : _volume(std::make_unique<Volume>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    // The new value is stored before the comparison, so it is already in place when the volume is
    // added again.
    if (std::exchange(_isTrigger, isTrigger) == isTrigger || !_volume->isInWorld) return;
    Shared<PhysicsWorld>().Remove(*_volume);
    Shared<PhysicsWorld>().Add(*_volume);
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    Reshape();
}

Bounds Collider::bounds() const {
    if (!_volume->isInWorld) return {WorldPose().position, {}};
    // Reshape leaves the old shape in place, so the world has to catch up before the box is read.
    Shared<PhysicsWorld>().Refresh();
    return _volume->shape.bounds();
}

Ref<Body> Collider::body() const { return NearestEnabled<Body>(transform()); }

Pose Collider::WorldPose() const { return {transform().TransformPoint(_center), transform().rotation()}; }

void Collider::Reshape() {
    if (_volume->isInWorld) Shared<PhysicsWorld>().MarkStale(*_volume);
}

void Collider::OnEnable() {
    WatchTransform();
    Shared<PhysicsWorld>().Add(*_volume);
}

void Collider::OnDisable() { Shared<PhysicsWorld>().Remove(*_volume); }

void Collider::OnMoved() { Reshape(); }

void Collider::OnParentChanged() {
    if (_volume->isInWorld) Shared<PhysicsWorld>().Refile(*_volume);
}

// A new layer, like a new parent, needs the volume filed again, not reshaped.
void Collider::OnLayerChanged() { OnParentChanged(); }

} // namespace Engine
