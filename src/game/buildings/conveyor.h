#pragma once

#include "game/buildings/building.h"

namespace Engine {
class Body;
} // namespace Engine

namespace VavuroVero {

class PickableObject;
class StackableObject;

class IConveyorCarryTarget {
public:
    virtual ~IConveyorCarryTarget() = default;
    virtual Engine::Ref<Engine::Body> rigidbody() = 0;
    virtual bool CanCarry() { return true; }
};

/// Lets a conveyor carry an item.
class ConveyorCarryTarget final : public Quillmoor::QmBehaviour, public IConveyorCarryTarget {
public:
    Engine::Ref<Engine::Body> rigidbody() override;
    /// While its body is loose.
    bool CanCarry() override;
    Engine::Ref<PickableObject> pickableObject();
    Engine::Ref<StackableObject> stackableObject();
};

/// Carries along the items inside its trigger.
class Conveyor final : public Building {
public:
    Conveyor() { SetEnabled(true); }
    static void Describe(Engine::Fields<Conveyor>& fields);

private:
    void OnCreate() override;
    void OnTriggerStay(Engine::Collider& other) override;

    /// In its own space.
    Engine::Vector3 _direction{0, 0, 1};
    float _speed = 1;
};

} // namespace VavuroVero
