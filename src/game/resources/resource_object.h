#pragma once

#include "game/resources/item_parts.h"
#include "game/resources/resource.h"

namespace VavuroVero {

class Stage;

/// One unit of a resource as a pooled scene object. Deactivating it gives it back to its pool.
class ResourceObject : public Engine::Behaviour, public IResource {
public:
    static void Describe(Engine::Fields<ResourceObject>& fields);

    /// Subscribers are dropped when the item goes back to its pool.
    Engine::Event<ResourceObject&> onConsumeEvent;

    int id() const override { return _id; }
    void Consume() override;
    /// Takes it out of the physics, so that a tween can fly it.
    void Freeze();
    /// On the floor or in the air: on no pile, and not being flown anywhere.
    bool isLoose() const;
    /// Loose, pickable and asleep: nothing about it changes until something touches it.
    bool isAtRest() const;
    void Hide();
    /// Empties a box.
    void Format();

    void SetPickable(bool pickable);
    void SetPickableWithDelay(bool from, bool to, float delay);
    /// Offers an item that lies on a building's stack to characters.
    void ToPickableAfterStacked(Engine::Ref<StackController> currentStackController, float pickableDelay = 0);
    /// Fills a box that was restored from a save.
    void ToFinishedProduct(Stage& stage);

    Engine::Ref<PickableObject> TryGetPickableObject() const { return _pickableObject; }
    Engine::Ref<RigidbodyController> TryGetRigidbodyController() const { return _rigidbodyController; }
    Engine::Ref<ColliderController> TryGetColliderController() const { return _colliderController; }
    Engine::Ref<StackableObject> TryGetStackableObject() const { return _stackableObject; }
    /// The inner stack of a box.
    Engine::Ref<StackController> TryGetStackController() const { return _stackController; }

private:
    void OnCreate() override;
    void OnEnable() override { Format(); }
    void OnDisable() override;

    int _id = 0;
    Engine::Ref<RigidbodyController> _rigidbodyController;
    Engine::Ref<ColliderController> _colliderController;
    Engine::Ref<PickableObject> _pickableObject;
    Engine::Ref<StackableObject> _stackableObject;
    Engine::Ref<StackController> _stackController;
    Tween::Handle _pickableDelay;
};

} // namespace VavuroVero
