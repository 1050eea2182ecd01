#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/references.h"
#include "engine/scene/routine.h"

/// Loadable content. A path is relative to the content folder and has no extension: "Prefabs/Core".
namespace Engine::Content {

Object* Load(std::string_view path, const Wanted& wanted);

/// An asset, a template (SceneObject), or a component on a template's root; loaded once and kept. A path with nothing
/// of that type gives an empty handle and logs nothing. A broken file throws ContentError.
template <class T>
Ref<T> Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path, Wanted::Of<T>()));
}

/// A load that finishes in a later frame: `const auto clip = co_await request;`, or poll `isDone`.
template <class T>
class Request final : public NextFrame {
public:
    explicit Request(std::string path) : _path(std::move(path)) {}

    bool isDone() { return IsOver(); }
    /// Empty until done.
    Ref<T> asset() { return isDone() ? Load<T>(_path) : nullptr; }
    Ref<T> await_resume() { return asset(); }

private:
    std::string _path;
};

template <class T>
Request<T> LoadAsync(std::string path) {
    return Request<T>(std::move(path));
}

/// Hands an asset made at run time to the engine, which keeps it until `Destroy` or the end of the run.
void Adopt(std::unique_ptr<Asset> asset);

template <class T, class... Args>
Ref<T> Create(Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> ref = asset.get();
    Adopt(std::move(asset));
    return ref;
}

/// Where a file, named with its extension, is on disk.
std::optional<std::string> FindFile(std::string_view name);

} // namespace Engine::Content
