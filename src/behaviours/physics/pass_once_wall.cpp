/*
 * Switches collisions between the wall's solid collider and chosen colliders off, and on again
 * when they leave a trigger. IgnoreCollision opens the wall to one collider; the exit callbacks
 * close it and record who has passed. The 3D and 2D halves work alike but share no state.
 */
#include "behaviours/physics/pass_once_wall.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "utils/layer_masks.h"

namespace Quillmoor {
using namespace Engine;

namespace {

template <class T>
void FindSolidAndTrigger(const Component& wall, Ref<T>& solid, Ref<T>& trigger) {
    for (const Ref<T>& collider : wall.FindAll<T>()) {
        // The first collider of each sort is kept; further ones are ignored.
        Ref<T>& slot = collider->isTrigger() ? trigger : solid;
        if (!slot) slot = collider;
    }
}

} // namespace

void PassOnceWall::Describe(Fields<PassOnceWall>& fields) { fields.Add("_targetLayers", &PassOnceWall::_targetLayers); }

void PassOnceWall::OnCreate() {
    FindSolidAndTrigger(*this, _collider, _trigger);
    FindSolidAndTrigger(*this, _collider2D, _trigger2D);
}

void PassOnceWall::IgnoreCollision(Collider& collider) {
    if (_collider) Physics::IgnoreCollision(*_collider, collider);
}

void PassOnceWall::IgnoreCollision(Collider2D& collider) {
    if (_collider2D) _collider2D->IgnoreCollision(collider);
}

void PassOnceWall::ResetPassedColliders() {
    _colliders.Clear();
    _colliders2D.Clear();
}

void PassOnceWall::OnTriggerExit(Collider& other) {
    // The layer is tested first, so colliders on other layers are never recorded. TryAdd fails for
    // one already listed, so a later exit does not close the wall again until ResetPassedColliders
    // clears the lists.
    if (!Utils::Contains(_targetLayers, other.gameObject().layer()) || !_colliders.TryAdd(other)) return;
    if (_collider) Physics::IgnoreCollision(*_collider, other, false);
}

void PassOnceWall::OnTriggerExit2D(Collider2D& other) {
    if (!Utils::Contains(_targetLayers, other.gameObject().layer()) || !_colliders2D.TryAdd(other)) return;
    if (_collider2D) _collider2D->IgnoreCollision(other, false);
}

} // namespace Quillmoor
