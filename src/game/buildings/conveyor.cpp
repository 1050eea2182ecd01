/*
 * Pushes along the bodies that stay inside a trigger. Each stay call looks for a carry target on
 * the other collider, ignores it if there is none, and shifts its body by one time step.
 */
#include "game/buildings/conveyor.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/resources/item_parts.h"

namespace VavuroVero {

using namespace Engine;

Ref<Body> ConveyorCarryTarget::rigidbody() { return ReturnOrGet<Body>(); }

bool ConveyorCarryTarget::CanCarry() { return !rigidbody()->isKinematic(); }

Ref<PickableObject> ConveyorCarryTarget::pickableObject() { return ReturnOrGet<PickableObject>(); }

Ref<StackableObject> ConveyorCarryTarget::stackableObject() { return ReturnOrGet<StackableObject>(); }

void Conveyor::Describe(Fields<Conveyor>& fields) {
    fields.Add("_direction", &Conveyor::_direction);
    fields.Add("_speed", &Conveyor::_speed);
}

void Conveyor::OnCreate() { Find<Collider>()->SetTrigger(true); }

void Conveyor::OnTriggerStay(Collider& other) {
    const auto target = other.Find<IConveyorCarryTarget>();
    if (!target) return;
    Body& body = *target->rigidbody();
    // Normalizing after the turn into world space keeps the building's scale and the length of the
    // setting out of the speed.
    const Vector3 direction = Math::Normalized(transform().TransformVector(_direction));
    // At speed 2, a step of 0.02 seconds moves the body 0.04 units.
    body.MovePosition(body.position() + direction * _speed * Time::deltaTime());
}

} // namespace VavuroVero
