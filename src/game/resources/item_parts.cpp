/*
 * Implements the small parts that make an item pickable, pileable and movable. When an item joins
 * a pile, WillStack takes it out of its old stack and reserves it for the new one, PlayStack makes
 * it hop there, and Stack gives it its resting pose. Components are found on first need and kept.
 * The OnDisable methods reset state, so that a pooled item starts afresh.
 */
#include "game/resources/item_parts.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"
#include "utils/debug_drawing.h"
#include "utils/tweens.h"

namespace VavuroVero {

using namespace Engine;

void PickableObject::Describe(Fields<PickableObject>& fields) { fields.Add("_pickable", &PickableObject::_pickable); }

void PickableObject::OnPickUp(PickUpController& pickUpper) {
    _pickable = false;
    // The flag is already down, so subscribers see the item as taken. They must leave the object
    // active, or the check below logs an error.
    onPickUpEvent(pickUpper, *this);
    if (!gameObject().isActiveSelf()) Log::Error("PickableObject is not active.:{}", name());
}

void PickableObject::OnDisable() {
    // Without this, a subscriber from the item's previous use would also be told of its next
    // pick-up.
    onPickUpEvent.Clear();
    _pickable = true;
}

void RigidbodyController::SetRigidbodyKinematic(bool isKinematic) {
    // A missing body is not remembered, so the search is repeated on the next call.
    if (!_rigidbodyInternal) _rigidbodyInternal = Find<Body>();
    if (_rigidbodyInternal) _rigidbodyInternal->SetKinematic(isKinematic);
}

bool ColliderController::GetColliderEnabled() { return collider().enabled(); }

void ColliderController::SetColliderEnabled(bool isEnabled) { collider().SetEnabled(isEnabled); }

void ColliderController::SetColliderTrigger(bool isTrigger) { collider().SetTrigger(isTrigger); }

Collider& ColliderController::collider() {
    if (!_colliderInternal) _colliderInternal = Find<Collider>();
    // Requires a collider on the object; unlike the body above, it is not optional.
    return *_colliderInternal;
}

void StackableObject::Describe(Fields<StackableObject>& fields) {
    fields.Add("_stackedScale", &StackableObject::_stackedScale);
    fields.Add("_stackedRotation", &StackableObject::_stackedRotation);
    fields.Add("_stackedBounds", &StackableObject::_stackedBounds);
    fields.Add("_stackScore", &StackableObject::_stackScore);
}

void StackableObject::OnCreate() { _resourceObject = Find<ResourceObject>(); }

Ref<ModelRenderer> StackableObject::renderer() const {
    if (!_renderer) _renderer = Find<ModelRenderer>();
    return _renderer;
}

void StackableObject::OnDisable() {
    _stacker = nullptr;
    // Cleared along with the stack, so a reused item is free and no longer offered by an old pile.
    _overrideStackable = false;
}

void StackableObject::WillStack(StackController& nextStacker) {
    if (const auto collider = Find<ColliderController>()) collider->SetColliderEnabled(false);
    // The old stack must let go while _stacker still names it. Storing the new stack first would
    // send the removal to the wrong one.
    if (_stacker) _stacker->Remove(*this);
    _stacker = nextStacker;
}

void StackableObject::Stack() {
    transform().SetLocalScale(_stackedScale);
    transform().SetLocalEulerAngles(_stackedRotation);
    // A kinematic body is not moved by forces or gravity, so the item keeps its pose on the pile.
    if (const auto body = Find<RigidbodyController>()) body->SetRigidbodyKinematic(true);
}

Tween::Sequence StackableObject::PlayStack(const Vector3& position, float height, float duration) {
    // Hop takes duration before height, the reverse of this method's order; both are floats, so a
    // mix-up would compile.
    return Hop(transform(), position, duration, height);
}

void StackableObject::DrawGizmos() const {
    Shared<DebugLines>().gizmoColor = Colors::Red;
    Utils::DrawWireCube(_stackedBounds, transform());
}

void ResourceObjectIdKeeper::Describe(Fields<ResourceObjectIdKeeper>& fields) {
    fields.Add("_resourceObjectIds", &ResourceObjectIdKeeper::_resourceObjectIds);
}

Tween::Sequence Hop(Transform& transform, const Vector3& to, float duration, float height) {
    return Utils::DOMoveWithJumpByHighestPoint(transform, to, duration, height, Ease::OutQuad, Ease::InQuad);
}

} // namespace VavuroVero
