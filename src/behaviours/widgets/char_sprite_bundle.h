#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "toolkit/collections/object_bundle.h"

namespace Quillmoor {

/// Sprites by character. A key is one UTF-8 character.
class CharSpriteBundle final : public ObjectBundle<std::string, Engine::Ref<Engine::Sprite>> {
public:
    /// Replaces the entries with the digits and the suffixes of large numbers, none of them with a sprite yet.
    void NumberBundle();
};

} // namespace Quillmoor
