/*
 * Owns scene objects from creation to release and brings scenes in and out. A new object is made,
 * then placed, then activated, so it is linked before the calls that follow from it. Requests to
 * open a scene or destroy something wait in `_requests` and `_doomed` until `ApplySceneRequests`
 * and `DestroyDoomed` work through them. Destroying an object calls `OnDestroy`, unlinks its tree
 * and moves the memory to `_destroyed`; `FreeDestroyed` releases it later, so a callback still
 * running on it keeps valid pointers.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/content/library.h"
#include "engine/content/object_loader.h"
#include "engine/content/project.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/scene/copy.h"

namespace Engine {

SceneObject& World::MakeObject(std::string name) {
    SceneObject& object = *_objects.emplace_back(new SceneObject(std::move(name)));
    // The object's own position in `_objects` lets `DestroyObject` remove it without a search, so
    // it must follow the element when that moves.
    object._worldIndex = _objects.size() - 1;
    return object;
}

void World::Place(SceneObject& object, Transform* parent) {
    object.transform().Relink(parent, parent ? nullptr : &activeScene());
}

void World::Activate(SceneObject& object) {
    if (Transform* parent = object.transform()._parent) parent->gameObject().Notify(&Component::OnChildrenChanged);
    object.RefreshActivity();
}

void World::KeepAcrossLoads(SceneObject& object) {
    object.transform().SetParent(nullptr);
    // `_keptScene` is not among `_scenes`, so a single-mode load does not clear it. An object in
    // no scene, or a dying one, is not moved there.
    if (object.scene() && !object._isDying) object.transform().Relink(nullptr, &_keptScene);
}

void World::OpenFirstScene(std::string_view name) {
    Project::Current();
    if (name.empty()) {
        _scenes.push_back(std::make_unique<Scene>("Empty"));
    } else if (!OpenScene(std::string(name), LoadMode::Single)) {
        throw ContentError(fmt::format("There is no scene \"{0}\" (Scenes/{0}.json).", name));
    }
}

void World::RequestScene(std::string_view name, LoadMode mode) { _requests.push_back({std::string(name), mode}); }

void World::ApplySceneRequests() {
    // The list is taken out first, so a request made while a scene opens waits for the next call
    // and cannot disturb this loop.
    for (const SceneRequest& request : std::exchange(_requests, {})) {
        Guard([&] {
            if (!OpenScene(request.name, request.mode)) Log::Error("There is no scene \"{}\".", request.name);
        });
    }
}

bool World::OpenScene(const std::string& name, LoadMode mode) {
    const auto file = ContentFile::Open("Scenes/" + name);
    if (!file) return false;
    // Read first, so that a broken file leaves the old scenes standing.
    const std::vector<SceneObject*> roots = LoadSceneObjects(*file);

    while (mode == LoadMode::Single && !_scenes.empty()) {
        DestroyRoots(*_scenes.back());
        _scenes.back()->Retire();
        _destroyed.push_back(std::move(_scenes.back()));
        _scenes.pop_back();
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(name));
    for (SceneObject* root : roots) root->transform().Relink(nullptr, &scene);
    // A second loop, so that every root is in the scene before the first one is refreshed.
    for (SceneObject* root : roots) root->RefreshActivity();
    return true;
}

// A negative delay counts as 0. At time 10, a delay of 2.5 is due from 12.5 on.
void World::Doom(Ref<Object> target, float delay) { _doomed.push_back({target, Time::time() + std::max(0.0f, delay)}); }

void World::DestroyDoomed() {
    // By index: what a destroy call dooms goes in the same frame.
    for (size_t i = 0; i < _doomed.size(); ++i) { // NOLINT(modernize-loop-convert)
        const auto [target, time] = _doomed[i];
        if (!target || time > Time::time()) continue;
        // Cleared before the destroy call, which marks the entry as spent for the clean-up below;
        // entries not yet due keep their target.
        _doomed[i].target = nullptr;
        Guard([&, &doomed = *target] { DestroyNow(doomed); });
    }
    std::erase_if(_doomed, [](const Doomed& each) { return !each.target; });
}

void World::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        DestroyObject(*object);
    } else if (auto* asset = dynamic_cast<Asset*>(&target)) {
        _destroyed.push_back(Shared<Library>().Release(*asset));
    } else if (auto* component = dynamic_cast<Component*>(&target); component && component != &component->transform()) {
        if (component->_isDying) return;
        Finish(*component);
        component->Retire();
        // The component stays in the object's list until `FreeDestroyed`, so loops over that list
        // by index keep their place.
        _untidy.push_back(&component->gameObject());
    } else {
        throw std::invalid_argument(
            "Only scene objects, assets and components other than transforms can be destroyed.");
    }
}

void World::DestroyObject(SceneObject& root) {
    if (std::exchange(root._isDying, true)) return;
    root.RefreshActivity();

    // A destroy call may add objects below the root, so go round until a pass finds nothing left to tell.
    std::vector<SceneObject*> tree;
    for (bool isSettled = false; !isSettled && root.isAlive();) {
        isSettled = true;
        tree.clear();
        CollectTree(root, tree);
        // Marked before any component is told, so a destroy call on one of these objects from
        // `OnDestroy` returns at once.
        for (SceneObject* object : tree) object->_isDying = true;
        for (SceneObject* object : tree) {
            for (size_t i = 1; i < object->_components.size(); ++i) {
                if (object->_components[i]->_isDying) continue;
                // Telling a component calls for another pass: with two components, the first pass
                // tells both and the second finds both dying and ends the loop.
                isSettled = false;
                Finish(*object->_components[i]);
            }
        }
    }
    // One of those calls may have destroyed an object above the root, and this tree with it.
    if (!root.isAlive()) return;

    Transform* parent = root.transform()._parent;
    root.transform().Relink(nullptr, nullptr);
    for (SceneObject* object : tree) {
        for (const auto& component : object->_components) component->Retire();
        object->Retire();
        const size_t index = object->_worldIndex;
        // The last object takes the freed position: with five objects and index 1, the one at 4
        // moves to 1 and four remain.
        _objects.back()->_worldIndex = index;
        std::swap(_objects[index], _objects.back());
        _destroyed.push_back(std::move(_objects.back()));
        _objects.pop_back();
    }
    if (parent) parent->gameObject().Notify(&Component::OnChildrenChanged);
}

void World::Finish(Component& component) {
    component._isDying = true;
    component.Refresh();
    if (component._isCreated) Guard([&] { component.OnDestroy(); });
}

void World::DestroyRoots(Scene& scene) {
    while (!scene.roots().empty()) DestroyObject(scene.roots().front()->gameObject());
}

void World::DestroyEverything() {
    while (!_scenes.empty()) {
        DestroyRoots(*_scenes.back());
        _scenes.pop_back();
    }
    DestroyRoots(_keptScene);
    while (!_objects.empty()) DestroyObject(*_objects.back());
}

void World::FreeDestroyed() {
    while (!_untidy.empty() || !_destroyed.empty()) {
        // Done before `_destroyed` is cleared, since an object listed here may be waiting there to
        // be freed.
        for (SceneObject* object : std::exchange(_untidy, {})) {
            std::erase_if(object->_components, [](const auto& component) { return !component->isAlive(); });
        }
        // Taken out first: a destructor may destroy an asset.
        std::exchange(_destroyed, {}).clear();
    }
}

} // namespace Engine
