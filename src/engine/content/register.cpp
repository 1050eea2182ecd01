/*
 * Registers the project type by name and the loader that turns `.txt` files into text assets.
 */
#include "engine/content/register.h"

#include "engine/content/project.h"
#include "engine/content/registry.h"
#include "engine/storage/files.h"

namespace Engine {

void RegisterContent(Registry& registry) {
    registry.Add<Project>("Project");
    registry.AddLoader<TextAsset>(".txt", [](const std::string& file) {
        auto asset = std::make_unique<TextAsset>();
        // A read without a result gives empty text.
        asset->text = Files::Read(file).value_or("");
        return asset;
    });
}

} // namespace Engine
