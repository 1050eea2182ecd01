/*
 * Offers each item that touches the trigger to the character first, and then to its stack. Enter
 * and stay contacts both lead to TryPickUp, so an item that is refused now is tried again while it
 * stays in touch. _timer spaces out the items that go onto the stack.
 */
#include "game/characters/pick_up_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "game/characters/character.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"

namespace VavuroVero {

using namespace Engine;

void PickUpController::Describe(Fields<PickUpController>& fields) {
    fields.Add("_pickUpInterval", &PickUpController::_pickUpInterval);
    fields.Add("_includeResourceIds", &PickUpController::_includeResourceIds);
    fields.Add("_excludeResourceIds", &PickUpController::_excludeResourceIds);
}

// A list that is given but empty still replaces the old one: an empty include list opens the
// filter to all ids.
void PickUpController::SetPickUpIds(std::optional<std::vector<int>> includeIds,
                                    std::optional<std::vector<int>> excludeIds) {
    if (includeIds) _includeResourceIds = std::move(*includeIds);
    if (excludeIds) _excludeResourceIds = std::move(*excludeIds);
}

void PickUpController::OnCreate() { Find<Collider>()->SetTrigger(true); }

void PickUpController::OnFixedUpdate() {
    if (_timer > 0) _timer -= Time::deltaTime();
}

void PickUpController::TryPickUp(Collider& other) {
    if (_timer > 0 || !_character) return;
    const auto pickable = other.Find<PickableObject>();
    if (!pickable || !pickable->pickable()) return;
    // An item without a ResourceObject has no id, and passes unfiltered.
    if (const auto item = other.Find<ResourceObject>(); item && !Accepts(item->id())) return;
    // An item that the character handles itself neither goes onto the stack nor starts the timer.
    if (_character->HandlePickUp(*this, *pickable)) return;

    const auto stack = _character->TryGetStackController();
    const auto stackable = other.Find<StackableObject>();
    if (!stack || !stack->isRunning() || !stackable || !stackable->CanStack()) return;
    if (!stack->TryStackWithHop(*stackable)) return;
    pickable->OnPickUp(*this);
    // Set only after a successful stacking, so a refused item costs no wait.
    _timer = _pickUpInterval;
}

bool PickUpController::Accepts(int resourceId) const {
    const auto lists = [&](const std::vector<int>& ids) { return std::ranges::find(ids, resourceId) != ids.end(); };
    // Exclusion wins: with 1 and 2 included and 2 excluded, 1 passes while 2 and 3 do not.
    return !lists(_excludeResourceIds) && (_includeResourceIds.empty() || lists(_includeResourceIds));
}

} // namespace VavuroVero
