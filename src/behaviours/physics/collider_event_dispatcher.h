/*
 * Turns the engine's contact callbacks into events that other code and content can subscribe to.
 * Each private override passes its argument straight on to the matching event, which the public
 * accessors expose by reference. The class filters nothing and keeps no record of contacts.
 */
#pragma once

#include "engine/content/bound_event.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Raises its object's contact calls as events that content can bind.
class ColliderEventDispatcher final : public Engine::Behaviour {
public:
    using CollisionEvent = Engine::BoundEvent<const Engine::Collision&>;
    using TriggerEvent = Engine::BoundEvent<Engine::Collider&>;

    static void Describe(Engine::Fields<ColliderEventDispatcher>& fields);

    /// The first collider on the object.
    Engine::Ref<Engine::Collider> collider();

    // Returned by reference, so that a listener is added to this object's own event and not to a
    // copy.
    CollisionEvent& onCollisionEnter() { return _onCollisionEnter; }
    CollisionEvent& onCollisionStay() { return _onCollisionStay; }
    CollisionEvent& onCollisionExit() { return _onCollisionExit; }
    TriggerEvent& onTriggerEnter() { return _onTriggerEnter; }
    TriggerEvent& onTriggerStay() { return _onTriggerStay; }
    TriggerEvent& onTriggerExit() { return _onTriggerExit; }

private:
    // Collision callbacks carry the whole contact, trigger callbacks only the other collider,
    // hence the two event types.
    void OnCollisionEnter(const Engine::Collision& collision) override { _onCollisionEnter(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { _onCollisionStay(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { _onCollisionExit(collision); }
    void OnTriggerEnter(Engine::Collider& other) override { _onTriggerEnter(other); }
    void OnTriggerStay(Engine::Collider& other) override { _onTriggerStay(other); }
    void OnTriggerExit(Engine::Collider& other) override { _onTriggerExit(other); }

    // Filled by collider() on first use; read it through that method, as it may still be empty
    // here.
    Engine::Ref<Engine::Collider> _colliderInternal;
    CollisionEvent _onCollisionEnter;
    CollisionEvent _onCollisionStay;
    CollisionEvent _onCollisionExit;
    TriggerEvent _onTriggerEnter;
    TriggerEvent _onTriggerStay;
    TriggerEvent _onTriggerExit;
};

} // namespace Quillmoor
