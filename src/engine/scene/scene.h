#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class SceneObject;
class Transform;

/// The objects loaded from one file of the "Scenes" folder. Its handle is empty once it is unloaded.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    /// Its place in the project's scene list, or -1.
    int buildIndex() const;
    const std::vector<Transform*>& roots() const { return _roots; }

private:
    friend class Transform;
    friend class World;

    std::string _name;
    std::vector<Transform*> _roots;
};

enum class LoadMode {
    /// Replaces every loaded scene.
    Single,
    Additive,
};

namespace Scenes {

/// The scene is loaded at the start of the next frame. One that does not exist is logged as an error.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
void Load(int buildIndex, LoadMode mode = LoadMode::Single);

/// In the order they were loaded.
std::vector<Ref<Scene>> loaded();
Ref<Scene> Find(std::string_view name);
/// The first of the loaded scenes; new objects without a parent go there.
Scene& active();

/// Makes the object a root that no scene load destroys.
void KeepAcrossLoads(SceneObject& object);

} // namespace Scenes
} // namespace Engine
