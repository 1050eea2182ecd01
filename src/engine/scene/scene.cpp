/*
 * Answers questions about scenes and passes requests on to the shared `World`, which holds the
 * loaded ones. Build indices are positions in the current project's list of scene names, so
 * loading by index ends up as loading by name.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/content/project.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/scene/world.h"

namespace Engine {

int Scene::buildIndex() const {
    const auto& names = Project::Current().scenes;
    const auto found = std::ranges::find(names, _name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void Scenes::Load(std::string_view name, LoadMode mode) { Shared<World>().RequestScene(name, mode); }

void Scenes::Load(int buildIndex, LoadMode mode) {
    const auto& names = Project::Current().scenes;
    // With three scenes in the list, 0 to 2 pass; -1, which `buildIndex` gives for an unlisted
    // scene, is logged as an error.
    if (buildIndex >= 0 && buildIndex < std::ssize(names)) {
        Load(names[buildIndex], mode);
    } else {
        Log::Error("There is no scene with the build index {}.", buildIndex);
    }
}

std::vector<Ref<Scene>> Scenes::loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : Shared<World>().scenes()) scenes.emplace_back(*scene);
    return scenes;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (const auto& scene : Shared<World>().scenes()) {
        // Of several loaded scenes with the same name, the first is found.
        if (scene->name() == name) return *scene;
    }
    return nullptr;
}

Scene& Scenes::active() { return Shared<World>().activeScene(); }

void Scenes::KeepAcrossLoads(SceneObject& object) { Shared<World>().KeepAcrossLoads(object); }

} // namespace Engine
