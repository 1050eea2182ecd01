#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "behaviours/widgets/char_sprite_bundle.h"
#include "engine/scene/behaviour.h"
#include "utils/ordered_map.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Quillmoor {

/// A text drawn as a row of images, one for each character that its bundle has. A layout group on the root places them.
class SpriteLabel final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SpriteLabel>& fields);

    void UpdateImages(std::string_view text);
    void UpdateImages();

private:
    Engine::Image& TakeHiddenImage();

    Engine::Ref<CharSpriteBundle> _bundle;
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::Image> _prefab;
    /// Every image made so far; those that are not needed are hidden.
    std::vector<Engine::Ref<Engine::Image>> _images;
    std::string _text;
    Engine::Vector2 _offsetSizeRatio{1, 1};
    std::optional<Utils::OrderedMap<std::string, Engine::Ref<Engine::Sprite>>> _dictInternal;
};

} // namespace Quillmoor
