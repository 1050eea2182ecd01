/*
 * Runs the life of a pooled item. Its parts are looked up once, on creation, and may be missing,
 * so they are tested before use. Whether it is loose or at rest is worked out from those parts on
 * each call rather than stored. Hide empties the inner stack and deactivates the object, upon
 * which OnDisable drops the subscribers and the pending delay.
 */
#include "game/resources/resource_object.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void ResourceObject::Describe(Fields<ResourceObject>& fields) { fields.Add("_id", &ResourceObject::_id); }

void ResourceObject::OnCreate() {
    _rigidbodyController = Find<RigidbodyController>();
    _colliderController = Find<ColliderController>();
    _pickableObject = Find<PickableObject>();
    _stackableObject = Find<StackableObject>();
    _stackController = FindInChildren<StackController>();
}

void ResourceObject::OnDisable() {
    onConsumeEvent.Clear();
    // It would otherwise reach the item's next life.
    _pickableDelay.Kill();
}

void ResourceObject::Consume() {
    Freeze();
    onConsumeEvent(*this);
}

void ResourceObject::Freeze() {
    if (_rigidbodyController) _rigidbodyController->SetRigidbodyKinematic(true);
    if (_colliderController) _colliderController->SetColliderEnabled(false);
}

// Freeze switches the collider off, so an item in flight is not loose. A stacked item may have its
// collider on again for pick-up, which is why the stack is tested as well.
bool ResourceObject::isLoose() const {
    return _colliderController && _colliderController->GetColliderEnabled() &&
           !(_stackableObject && _stackableObject->isStacked());
}

bool ResourceObject::isAtRest() const {
    // A running delay will still change the item later, so it is not at rest even if it is
    // pickable now.
    if (!isLoose() || !_pickableObject || !_pickableObject->pickable() || _pickableDelay.isActive()) return false;
    const auto body = Find<Body>();
    return body && !body->isKinematic() && body->isSleeping();
}

void ResourceObject::Hide() {
    Format();
    gameObject().SetActive(false);
}

void ResourceObject::Format() {
    if (_stackController) _stackController->OnRemoveFromStage();
}

void ResourceObject::SetPickable(bool pickable) {
    if (_pickableObject) _pickableObject->SetPickable(pickable);
}

void ResourceObject::SetPickableWithDelay(bool from, bool to, float delay) {
    SetPickable(from);
    // Only one delay runs at a time: an older one would still set its own value when it ran out.
    _pickableDelay.Kill();
    _pickableDelay = Tween::Delay(delay, [this, to] {
        SetPickable(to);
        if (!_colliderController) return;
        // Off and on again, so that a character who stands on the item sees it enter afresh.
        const bool wasEnabled = _colliderController->GetColliderEnabled();
        _colliderController->SetColliderEnabled(!wasEnabled);
        _colliderController->SetColliderEnabled(wasEnabled);
    });
    _pickableDelay.SetUnscaled().SetTarget(this);
}

void ResourceObject::ToPickableAfterStacked(Ref<StackController> currentStackController, float pickableDelay) {
    if (_colliderController) _colliderController->SetColliderEnabled(true);
    if (pickableDelay > 0) {
        SetPickableWithDelay(false, true, pickableDelay);
    } else {
        SetPickable(true);
    }
    // An item held by another stacker keeps its override as it was.
    if (_stackableObject && _stackableObject->stacker() == currentStackController) {
        _stackableObject->SetOverrideStackable(true);
    }
}

void ResourceObject::ToFinishedProduct(Stage& stage) {
    const auto keeper = Find<ResourceObjectIdKeeper>();
    if (!_stackController || !keeper || keeper->resourceObjectIds().empty()) return;
    const std::vector<int>& ids = keeper->resourceObjectIds();
    // The ids repeat until the stack is full: ids 5 and 7 in a box for five give 5, 7, 5, 7, 5. An
    // item that the stack refuses is hidden, which returns it to the pool, and ends the filling.
    for (size_t placed = 0; !_stackController->IsMaxStack(); ++placed) {
        const auto item = stage.GetResourceObject(ids[placed % ids.size()]);
        if (!item) return;
        if (!_stackController->TryStack(*item)) return item->Hide();
    }
}

} // namespace VavuroVero
