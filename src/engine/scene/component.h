#pragma once

#include <string>

#include "engine/content/description.h"
#include "engine/content/fields_fwd.h"
#include "engine/core/ref.h"
#include "engine/scene/lookup.h"

namespace Engine {

class Behaviour;
class Transform;
struct TypeInfo;

/// One part of a scene object. When objects become active, all their components are created, parents first, and then
/// all are enabled. A template's components never get any of these calls.
class Component : public Object, public Lookup<Component> {
public:
    SceneObject& gameObject() const { return *_object; }
    Transform& transform() const { return *_transform; }
    /// Its object's name.
    const std::string& name() const;
    const TypeInfo& type() const { return *_type; }

    bool enabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable: enabled, on an object that is active in a scene.
    bool isRunning() const { return _isRunning; }

    /// A method that the class lists in its `Describe`.
    Description::BoundMethod FindMethod(std::string_view name);

protected:
    /// Once, when its object first becomes active, enabled or not. Its stored fields are filled by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only if it was created. Handles to it and to its object still work.
    virtual void OnDestroy() {}

    /// The object, or one above it, has a new parent. These two come once it is created, enabled or not.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    /// The object has gained or lost a child, or their order has changed.
    virtual void OnChildrenChanged() {}

    /// Asks for OnMoved calls.
    void WatchTransform();
    /// The world transform has changed since it was last read. It comes in the middle of the change, so only note it;
    /// there is no further call until someone reads the world transform again.
    virtual void OnMoved() {}

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Transform;
    friend class World;

    void CreateIfDue();
    /// Makes the enable or disable call that the current state asks for, if any.
    void Refresh();
    /// Behaviours join and leave the schedule here.
    virtual void OnRunningChanged() {}
    virtual Behaviour* AsBehaviour() { return nullptr; }

    Transform* _transform = nullptr;
    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isCreated = false;
    bool _isDying = false;
    bool _watchesTransform = false;
};

} // namespace Engine
