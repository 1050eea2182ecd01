#include "engine/content/content.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/content/library.h"
#include "engine/core/runtime.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

Object* Load(std::string_view path, const Wanted& wanted) { return Shared<Library>().Load(path, wanted); }

void Adopt(std::unique_ptr<Asset> asset) { Shared<Library>().Adopt(std::move(asset)); }

std::optional<std::string> FindFile(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    for (const std::string& folder : Runtime::Current().options().contentFolders) {
        const fs::path file = fs::path(folder) / name;
        if (std::error_code error; fs::is_regular_file(file, error)) return file.string();
    }
    return std::nullopt;
}

std::vector<std::string> ListFiles(std::string_view folder) {
    std::set<std::string> names;
    if (!StaysInside(folder)) return {};
    for (const std::string& root : Runtime::Current().options().contentFolders) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missing)) {
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace Engine::Content
