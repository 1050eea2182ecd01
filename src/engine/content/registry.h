#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/type_info.h"

namespace Engine {

/// The names by which content files know components and assets.
class Registry {
public:
    /// Makes an asset from a file that is not JSON.
    struct FileLoader {
        const std::type_info& type;
        std::string extension;
        std::function<std::unique_ptr<Asset>(const std::string& file)> load;
    };

    /// Throws when the name is taken.
    template <class T>
    void Add(std::string_view name) {
        static_assert(std::is_default_constructible_v<T>);
        Add(name, TypeOf<T>());
    }

    /// `extension` includes its dot. What `load` throws is reported with the file's name.
    template <class T>
    void AddLoader(std::string extension, std::function<std::unique_ptr<Asset>(const std::string& file)> load) {
        _loaders.push_back({typeid(T), std::move(extension), std::move(load)});
    }

    /// Hooks run once, in the order they were added, when the devices are in place.
    void BeforeFirstScene(std::function<void()> hook) { _beforeFirstScene.push_back(std::move(hook)); }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    const std::vector<FileLoader>& loaders() const { return _loaders; }
    const std::vector<std::function<void()>>& beforeFirstScene() const { return _beforeFirstScene; }

private:
    void Add(std::string_view name, const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> _types;
    std::vector<FileLoader> _loaders;
    std::vector<std::function<void()>> _beforeFirstScene;
};

} // namespace Engine
