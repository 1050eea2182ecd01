#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Defined in "engine/content/type_info.h", which callers of `Add` include.
template <class T>
const TypeInfo& TypeOf();

/// A named, switchable node of a scene or of a template: a transform and its components. The engine owns it.
class SceneObject final : public Object, public Lookup<SceneObject> {
public:
    /// A new, active object under the parent, or among the active scene's roots.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    SceneObject& gameObject() const { return const_cast<SceneObject&>(*this); }
    Transform& transform() const { return *_transform; }
    /// Empty for a template.
    Ref<Scene> scene() const;

    bool isActiveSelf() const { return _isActiveSelf; }
    /// It and everything above it is switched on, in a scene.
    bool isActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);
    /// From now on, each time its own switch goes from on to off adds one to the tally, which its watcher shares.
    void CountSwitchOffs(std::shared_ptr<std::uint64_t> tally) { _switchOffs = std::move(tally); }

    int layer() const { return _layer; }
    /// Throws unless it is 0 to 31.
    void SetLayer(int layer);

    /// On an active object the component is created and enabled before this returns, after `setUp` has run on it.
    template <class T, class SetUp>
    Ref<T> Add(SetUp setUp) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
        setUp(component);
        Wake(component);
        return component;
    }
    template <class T>
    Ref<T> Add() {
        return Add<T>([](T&) {});
    }
    template <class T>
    Ref<T> FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }
    /// Adds a component without creating it.
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    /// Makes room for that many components in all, as a copy that knows its count does.
    void ReserveComponents(size_t count) { _components.reserve(count); }
    /// The transform comes first. One destroyed in this frame may still be listed.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// Calls the named method on every component that lists it in its `Describe`, with the argument if it takes one.
    /// Tells whether any did.
    bool Send(std::string_view method, const std::any& argument = {});

    /// Visits each behaviour, enabled or not, for as long as the object stays active. Exceptions are logged.
    template <class Visit>
    void ForEachBehaviour(Visit visit) {
        for (size_t i = 0, count = _components.size(); i < count && _isActiveInHierarchy; ++i) {
            Component& component = *_components[i];
            Behaviour* behaviour = component._isCreated && !component._isDying ? component.AsBehaviour() : nullptr;
            if (behaviour) Guard([&] { visit(*behaviour); });
        }
    }

    /// How often it has become inactive; what must end with a deactivation compares this.
    unsigned deactivationCount() const { return _deactivationCount; }

private:
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name);

    static void Wake(Component& component);
    /// Brings this object and those below it in line with their switches, and makes the calls that follow.
    void RefreshActivity();
    void CollectActivityChanges(bool isParentActive, std::vector<SceneObject*>& changed);
    void Notify(void (Component::*call)());
    void NotifyTree(void (Component::*call)());

    std::string _name;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<std::uint64_t> _switchOffs;
    size_t _worldIndex = 0;
    unsigned _deactivationCount = 0;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
};

namespace Detail {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

Object& Instantiate(const SceneObject& root, const Object& original, Transform* parent, const Pose* pose);

} // namespace Detail

/// Copies a template or a live object, given as itself or as one of its components, and returns the same part of the
/// copy. Stored fields are copied; references into the original lead into the copy. The copy keeps the original's
/// local transform, and is created and enabled before this returns if it is active.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent = nullptr) {
    return static_cast<T&>(Detail::Instantiate(original->gameObject(), *original, parent.get(), nullptr));
}
/// The same, at a world position and rotation.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                   Ref<Transform> parent = nullptr) {
    const Detail::Pose pose{position, rotation};
    return static_cast<T&>(Detail::Instantiate(original->gameObject(), *original, parent.get(), &pose));
}

/// Destroys a scene object, a component or an asset after this frame's late calls, or that many seconds later.
void Destroy(Ref<Object> target, float delay = 0);
/// Destroys it before returning. It is safe inside any callback, the target's own included.
void DestroyImmediate(Ref<Object> target);

} // namespace Engine
