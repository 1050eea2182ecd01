/*
 * Loads the text settings, builds the shared font from them and finds the sprites that texts name.
 * Sprites are loaded on first use and kept by name, failures included.
 */
#include "engine/ui/text/typography.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

Ref<TextSettings> LoadSettings() {
    const auto settings = Content::Load<TextSettings>("Settings/Text");
    return settings ? settings : Content::Create<TextSettings>();
}

// A name that the content folder does not have stays as it is, which lets absolute paths through.
std::vector<std::string> Locate(std::vector<std::string> files) {
    for (std::string& file : files) file = Content::FindFile(file).value_or(file);
    return files;
}

} // namespace

void TextSettings::Describe(Fields<TextSettings>& fields) {
    fields.Add("fonts", &TextSettings::fonts);
    fields.Add("drawsZeroAsO", &TextSettings::drawsZeroAsO);
    fields.Add("spriteFolder", &TextSettings::spriteFolder);
}

// `_font` reads `_settings`, so the settings must stay declared before it in the class.
Typography::Typography() : _settings(LoadSettings()), _font(Locate(_settings->fonts)) {
    if (_settings->drawsZeroAsO) _font.Alias(U'0', U'O');
}

Ref<Sprite> Typography::FindSprite(const std::string& name) {
    // An empty entry stays in the map after a failed load, so later calls neither load nor log
    // again.
    const auto [entry, isNew] = _sprites.try_emplace(name);
    if (isNew) {
        const std::string path = _settings->spriteFolder + "/" + name;
        entry->second = Content::Load<Sprite>(path);
        if (!entry->second) Log::Error("A text shows the sprite \"{}\", which does not exist.", path);
    }
    return entry->second;
}

} // namespace Engine
