/*
 * Builds, switches, copies and destroys scene objects, and makes the component calls that follow.
 * Creating and copying share one order: the object is made, placed under its parent and only then
 * activated through the `World`. A change of activity first settles the flags of the whole
 * subtree, then creates components, then refreshes them. Callbacks may change objects while all
 * this runs, so the loops go by index with counts fixed beforehand.
 */
#include "engine/scene/scene_object.h"

#include "engine/content/type_info.h"
#include "engine/core/shared.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/copy.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The objects that a change of activity or of parent has reached. Callbacks nest, so each change works on its own
/// stretch at the end, and nothing is allocated once the list has grown.
class Reached {
public:
    // The list is shared, so a nested change starts where the outer one's stretch ends, and the
    // destructor cuts the list back to that point.
    Reached() : _list(Shared<List>().objects), _start(_list.size()) {}
    Reached(const Reached&) = delete;
    ~Reached() { _list.resize(_start); }

    std::vector<SceneObject*>& list() { return _list; }

    template <class Visit>
    void ForEachComponent(Visit visit) {
        // Indexed because a nested change may grow the list and move its storage. Components start
        // at 1, as the transform is at 0.
        for (size_t i = _start, end = _list.size(); i < end; ++i) {
            const auto& components = _list[i]->components();
            for (size_t k = 1, count = components.size(); k < count; ++k) visit(*components[k]);
        }
    }

private:
    struct List {
        std::vector<SceneObject*> objects;
    };

    std::vector<SceneObject*>& _list;
    size_t _start;
};

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    // Set before `Attach`, which hands this pointer to the component, here the transform itself.
    _transform = transform.get();
    Attach(std::move(transform), TypeOf<Transform>());
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    World& world = Shared<World>();
    SceneObject& object = world.MakeObject(std::move(name));
    world.Place(object, parent.get());
    world.Activate(object);
    return object;
}

Ref<Scene> SceneObject::scene() const {
    // Only a root knows its scene, so the search climbs to the top.
    const Transform* root = _transform;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

void SceneObject::SetActive(bool isActive) {
    // Only the object's own switch counts: turning it off twice adds one, and a parent going
    // inactive adds none.
    if (_switchOffs && _isActiveSelf && !isActive) ++*_switchOffs;
    _isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) throw std::out_of_range("A layer must be 0 to 31.");
    if (layer == _layer) return;
    _layer = layer;
    Notify(&Component::OnLayerChanged);
}

// The component is only linked up here; `Add` runs its set-up next and then wakes it.
Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_object = this;
    component->_transform = _transform;
    component->_type = &type;
    // Only a live object can be in a contact already.
    if (_isActiveInHierarchy) Behaviour::NoteNewComponent();
    return *_components.emplace_back(std::move(component));
}

bool SceneObject::Send(std::string_view method, const std::any& argument) {
    bool wasHeard = false;
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        const auto bound = _components[i]->isAlive() ? _components[i]->FindMethod(method) : Description::BoundMethod();
        // A method without a parameter accepts any argument and ignores its type. One that takes
        // an int is skipped for a float and also for an empty argument, whose type is void.
        if (!bound || (*bound.method->parameter != typeid(void) && *bound.method->parameter != argument.type()))
            continue;
        wasHeard = true;
        Guard([&] { bound(argument); });
    }
    return wasHeard;
}

void SceneObject::Wake(Component& component) {
    component.CreateIfDue();
    component.Refresh();
}

void SceneObject::RefreshActivity() {
    const Transform* parent = _transform->_parent;
    // A root counts as having an active parent when it is in a scene. A template's root has
    // neither parent nor scene, so it stays inactive whatever its switch says.
    const bool isParentActive = parent ? parent->gameObject()._isActiveInHierarchy : _transform->_scene != nullptr;
    if ((isParentActive && _isActiveSelf && !_isDying) == _isActiveInHierarchy) return;

    // Every flag is settled before any call, and each call looks at the flags afresh: it may be overtaken by another.
    Reached changed;
    CollectActivityChanges(isParentActive, changed.list());
    // Two passes, so that every component reached has had its chance to be created before the
    // first is refreshed.
    changed.ForEachComponent([](Component& component) { component.CreateIfDue(); });
    changed.ForEachComponent([](Component& component) { component.Refresh(); });
}

void SceneObject::CollectActivityChanges(bool isParentActive, std::vector<SceneObject*>& changed) {
    const bool isActive = isParentActive && _isActiveSelf && !_isDying;
    // An unchanged flag ends the descent, as those below depend on it and their own switches. When
    // a parent goes off, a child that was already switched off is not reached, nor is anything
    // under it.
    if (isActive == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActive;
    // Raised before any callback runs, so routines tied to the old count have already ended by
    // then.
    if (!isActive) ++_deactivationCount;
    changed.push_back(this);
    for (Transform* child : _transform->children()) child->gameObject().CollectActivityChanges(isActive, changed);
}

void SceneObject::Notify(void (Component::*call)()) {
    for (size_t i = 1, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._isCreated && !component._isDying) Guard([&] { (component.*call)(); });
    }
}

void SceneObject::NotifyTree(void (Component::*call)()) {
    Reached tree;
    // The tree is gathered before the first call, so a callback that re-parents something does not
    // disturb the walk.
    CollectTree(*this, tree.list());
    tree.ForEachComponent([&](Component& component) {
        if (component._isCreated && !component._isDying) Guard([&] { (component.*call)(); });
    });
}

Object& Detail::Instantiate(const SceneObject& root, const Object& original, Transform* parent, const Pose* pose) {
    World& world = Shared<World>();
    Remap remap;
    SceneObject& copy = CopyTree(root, remap);
    world.Place(copy, parent);
    // The pose is set before activation, so the components are created with the copy already in
    // position.
    if (pose) {
        copy.transform().SetPosition(pose->position);
        copy.transform().SetRotation(pose->rotation);
    }
    // Finds the counterpart of the part that was passed in, which may be a component rather than
    // the root.
    Object& result = *remap(Ref(const_cast<Object&>(original)));
    world.Activate(copy);
    return result;
}

void Destroy(Ref<Object> target, float delay) { Shared<World>().Doom(target, delay); }

void DestroyImmediate(Ref<Object> target) {
    if (target) Shared<World>().DestroyNow(*target);
}

} // namespace Engine
