/*
 * Thin entry points pass loads and adoptions to the one shared Library, while FindFile looks
 * through the content folders on disk.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/library.h"
#include "engine/core/runtime.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

// Joining an absolute path to a folder would drop the folder, so such names are refused, as is any
// with a ".." part.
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
        // The earliest listed folder wins; the error code turns a failed lookup into a miss.
        if (std::error_code error; fs::is_regular_file(file, error)) return file.string();
    }
    return std::nullopt;
}

} // namespace Engine::Content
