#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Body;
class ModelRenderer;
} // namespace Engine

namespace VavuroVero {

class PickUpController;
class ResourceObject;
class StackController;

/// Lets a pick-up controller take its object.
class PickableObject final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<PickableObject>& fields);

    /// Subscribers are dropped when the item goes back to its pool.
    Engine::Event<PickUpController&, PickableObject&> onPickUpEvent;

    bool pickable() const { return _pickable; }
    void SetPickable(bool pickable) { _pickable = pickable; }
    void OnPickUp(PickUpController& pickUpper);

private:
    void OnDisable() override;

    bool _pickable = true;
};

class RigidbodyController final : public Engine::Behaviour {
public:
    /// Does nothing without a body.
    void SetRigidbodyKinematic(bool isKinematic);

private:
    Engine::Ref<Engine::Body> _rigidbodyInternal;
};

class ColliderController final : public Engine::Behaviour {
public:
    bool GetColliderEnabled();
    void SetColliderEnabled(bool isEnabled);
    void SetColliderTrigger(bool isTrigger);

private:
    Engine::Collider& collider();

    Engine::Ref<Engine::Collider> _colliderInternal;
};

/// An item that can be piled.
class StackableObject final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<StackableObject>& fields);

    /// Only its height matters to the pile.
    const Engine::Bounds& stackedBounds() const { return _stackedBounds; }
    /// The capacity it uses.
    float stackScore() const { return _stackScore; }
    /// The stack that has reserved it or holds it.
    Engine::Ref<StackController> stacker() const { return _stacker; }
    bool isStacked() const { return static_cast<bool>(_stacker); }
    Engine::Ref<ResourceObject> TryGetResourceObject() const { return _resourceObject; }
    /// Its look, which a pile may draw together with the others; found once.
    Engine::Ref<Engine::ModelRenderer> renderer() const;

    /// It is free, or its stack offers it to others.
    bool CanStack() const { return !isStacked() || _overrideStackable; }
    void SetOverrideStackable(bool stackable) { _overrideStackable = stackable; }

    /// Leaves its stack for another.
    void WillStack(StackController& nextStacker);
    /// Takes its pose on the pile.
    void Stack();
    Tween::Sequence PlayStack(const Engine::Vector3& position, float height, float duration);
    void Remove() { _stacker = nullptr; }

    void DrawGizmos() const;

private:
    void OnCreate() override;
    void OnDisable() override;

    Engine::Vector3 _stackedScale{1};
    Engine::Vector3 _stackedRotation;
    Engine::Bounds _stackedBounds{{}, Engine::Vector3(1)};
    float _stackScore = 1;
    Engine::Ref<ResourceObject> _resourceObject;
    mutable Engine::Ref<Engine::ModelRenderer> _renderer;
    Engine::Ref<StackController> _stacker;
    bool _overrideStackable = false;
};

/// What a full box holds, in filling order.
class ResourceObjectIdKeeper final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ResourceObjectIdKeeper>& fields);

    const std::vector<int>& resourceObjectIds() const { return _resourceObjectIds; }

private:
    std::vector<int> _resourceObjectIds;
};

/// The hop that every item and customer makes: out-quad up, in-quad down.
Tween::Sequence Hop(Engine::Transform& transform, const Engine::Vector3& to, float duration, float height);

} // namespace VavuroVero
