#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Cuts a sprite's texture into a grid of pieces and lays them out. Each piece is drawn at the source's pixels per
/// unit divided by the larger count, so it shows that many times larger than its share of the source.
class SpriteSeparator final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SpriteSeparator>& fields);

    /// Copies of the template under `parent`, x by x and within each x bottom up. A count of 0 or less cuts nothing.
    static std::vector<Engine::Ref<Engine::SpriteRenderer>> Separate(Engine::Ref<Engine::Sprite> sprite,
                                                                     Engine::Vector2Int separates,
                                                                     Engine::Vector2 unitPerGrid,
                                                                     Engine::Ref<Engine::SpriteRenderer> prefab,
                                                                     Engine::Transform& parent);

    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers() const { return _renderers; }

private:
    /// Removes the last cut's pieces at once and cuts again under this object.
    void Separate();

    Engine::Ref<Engine::Sprite> _sprite;
    /// Pieces across and up.
    Engine::Vector2Int _separates{2, 2};
    /// The spacing of the pieces, in this object's units.
    Engine::Vector2 _unitPerGrid{1, 1};
    Engine::Ref<Engine::SpriteRenderer> _prefab;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _renderers;
};

} // namespace Quillmoor
