/*
 * Cuts a sprite's texture into a grid of new sprites and places one copy of a template renderer
 * per cell under a parent. The static Separate does the cutting and keeps nothing, while the
 * private one feeds it the described fields and replaces the pieces of the last run.
 */
#include "behaviours/rendering/sprite_separator.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "utils/cells.h"

namespace Quillmoor {
using namespace Engine;

void SpriteSeparator::Describe(Fields<SpriteSeparator>& fields) {
    fields.Add("_sprite", &SpriteSeparator::_sprite);
    fields.Add("_separates", &SpriteSeparator::_separates);
    fields.Add("_unitPerGrid", &SpriteSeparator::_unitPerGrid);
    fields.Add("_prefab", &SpriteSeparator::_prefab);
    fields.Add("_renderers", &SpriteSeparator::_renderers);
    // The cast picks the overload without parameters; the bare name would be ambiguous.
    fields.Method("Separate", static_cast<void (SpriteSeparator::*)()>(&SpriteSeparator::Separate));
}

std::vector<Ref<SpriteRenderer>> SpriteSeparator::Separate(Ref<Sprite> sprite, Vector2Int separates,
                                                           Vector2 unitPerGrid, Ref<SpriteRenderer> prefab,
                                                           Transform& parent) {
    std::vector<Ref<SpriteRenderer>> pieces;
    if (!sprite || !prefab || separates.x <= 0 || separates.y <= 0) return pieces;
    const Vector2Int size = sprite->texture()->size();
    // Whole-number division: a texture 100 pixels wide cut in 3 gives pieces of 33, and the last
    // column of pixels belongs to none.
    const int width = size.x / separates.x;
    const int height = size.y / separates.y;
    // At 100 pixels per unit and a 4x2 grid this gives 25, so a piece 50 pixels wide is drawn 2
    // units wide.
    const float pixelsPerUnit = sprite->pixelsPerUnit() / static_cast<float>(std::max(separates.x, separates.y));
    for (int x = 0; x < separates.x; ++x) {
        for (int y = 0; y < separates.y; ++y) {
            const Rect rect{{static_cast<float>(x * width), static_cast<float>(y * height)},
                            {static_cast<float>(width), static_cast<float>(height)}};
            const Ref<Sprite> cut = Content::Create<Sprite>(sprite->texture(), rect, Vector2(0.5f), pixelsPerUnit);
            const Vector2 local = Utils::GetPositionByCell(separates, {x, y}, unitPerGrid);
            const Ref<SpriteRenderer> piece = Instantiate(prefab, parent);
            piece->SetSprite(cut);
            // The cell position is local to the parent, so the parent's own position, rotation and
            // scale carry over to the grid.
            piece->transform().SetPosition(parent.TransformPoint({local, 0}));
            pieces.push_back(piece);
        }
    }
    return pieces;
}

void SpriteSeparator::Separate() {
    for (const Ref<SpriteRenderer>& piece : _renderers) {
        // A piece may have been destroyed elsewhere since the last cut, which leaves an empty
        // reference.
        if (piece) DestroyImmediate(piece->gameObject());
    }
    _renderers = Separate(_sprite, _separates, _unitPerGrid, _prefab, transform());
}

} // namespace Quillmoor
