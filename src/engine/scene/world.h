#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schedule.h"

namespace Engine {

/// Owns the scenes and every scene object, templates included. Only the engine uses it directly.
class World {
public:
    Schedule& schedule() { return _schedule; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    Scene& keptScene() { return _keptScene; }
    Scene& activeScene() { return _scenes.empty() ? _keptScene : *_scenes.front(); }
    size_t objectCount() const { return _objects.size(); }

    /// An object in no scene.
    SceneObject& MakeObject(std::string name);
    /// Puts a new object under a parent or into the active scene, without any call.
    void Place(SceneObject& object, Transform* parent);
    /// Makes the calls that follow from `Place`.
    void Activate(SceneObject& object);
    void KeepAcrossLoads(SceneObject& object);

    /// Throws ContentError when the scene does not exist. An empty name opens an empty scene.
    void OpenFirstScene(std::string_view name);
    void RequestScene(std::string_view name, LoadMode mode);
    void ApplySceneRequests();

    void Doom(Ref<Object> target, float delay);
    void DestroyDoomed();
    void DestroyNow(Object& target);
    void DestroyEverything();
    /// Frees what was destroyed, once no callback can be standing on it.
    void FreeDestroyed();

private:
    struct SceneRequest {
        std::string name;
        LoadMode mode;
    };
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    bool OpenScene(const std::string& name, LoadMode mode);
    void DestroyRoots(Scene& scene);
    void DestroyObject(SceneObject& root);
    static void Finish(Component& component);

    Schedule _schedule;
    Scene _keptScene{"Kept"};
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<SceneRequest> _requests;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
    /// Objects that still list a destroyed component.
    std::vector<SceneObject*> _untidy;
};

} // namespace Engine
