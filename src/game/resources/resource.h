#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "game/resources/amounts.h"
#include "toolkit/components/interfaces.h"

namespace VavuroVero {

class PickUpController;
class ResourceObject;
class StackableObject;

/// One unit of a resource.
class IResource {
public:
    virtual ~IResource() = default;
    virtual int id() const = 0;
    virtual void Consume() = 0;
};

/// A unit that changes hands without a scene object.
class ResourceInstance final : public IResource {
public:
    explicit ResourceInstance(int resourceId) : _id(resourceId) {}
    int id() const override { return _id; }
    void Consume() override {}

private:
    int _id;
};

/// Holds items.
class IResourceKeeper {
public:
    virtual ~IResourceKeeper() = default;
    /// Valid until the holder changes.
    virtual std::span<const Engine::Ref<IResource>> GetResources() const = 0;
    /// Takes that item off the holder.
    virtual void Consume(IResource& resource) = 0;

    std::vector<int> GetResourceIds() const {
        std::vector<int> ids;
        for (const auto& resource : GetResources()) ids.push_back(resource->id());
        return ids;
    }
};

/// Holds counted resources: a wallet.
class IResourceWithAmountKeeper {
public:
    virtual ~IResourceWithAmountKeeper() = default;
    virtual const Amounts& GetResourcesWithAmount() const = 0;
    virtual void ConsumeResource(int id, int amount) = 0;
};

class IResourcePickUpEvent : public virtual Quillmoor::IGameObject {
public:
    /// A character has picked up one of this holder's items.
    Engine::Event<PickUpController&, ResourceObject&> onPickUpResourceEvent;
};

class IResourceReceiveEvent : public virtual Quillmoor::IGameObject {
public:
    /// A delivered unit has been taken.
    Engine::Event<IResource&> onReceiveResourceEvent;
};

class IStackProvideEvent : public virtual Quillmoor::IGameObject {
public:
    /// An item that was handed over has landed on a customer's stack.
    Engine::Event<StackableObject&> onProvideStackCompleteEvent;
};

class IResourceStack : public virtual Quillmoor::IGameObject {
public:
    /// Whether an item of that id lies on its stack.
    virtual bool IsStackResource(int resourceId) const = 0;
};

} // namespace VavuroVero
