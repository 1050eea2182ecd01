/*
 * Packs glyphs and small scalable sprites into one texture, shelf by shelf from row 0 up. Both
 * lookups remember what they placed and share one insertion, which advances the cursor. A sprite
 * that finds no room is drawn from its own texture, while a glyph without room marks the atlas
 * full. The next frame then starts with everything forgotten, so places handed out during a frame
 * hold until it ends.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int Side = 2048;
/// The rows above this are kept for glyphs, which have no texture of their own to fall back on.
constexpr int SpriteLimit = Side * 3 / 4;
/// Steps of about the square root of two: sharp without mipmaps, and few enough for a sprite that grows and shrinks.
constexpr int RasterSides[] = {16, 23, 32, 45, 64, 90, 128, 180, 256};

} // namespace

Atlas::Atlas() : _texture(Bitmap(Vector2Int(Side)), {.filter = Texture::Filter::Linear}) {}

void Atlas::BeginFrame() {
    if (!std::exchange(_isFull, false)) return;
    _drawings.clear();
    _glyphs.clear();
    _cursor = {};
    _shelfHeight = 0;
}

Atlas::Picture Atlas::Find(const Sprite& sprite, float scale) {
    const Ref<Texture> source = sprite.texture();
    Picture own{source.get(), sprite.uvRect()};
    if (!source || !source->isScalable()) return own;

    const auto longest = static_cast<float>(std::max(source->width(), source->height()));
    // Takes the first step that is not smaller: a 100 pixel drawing at scale 0.5 needs 50 and is
    // rasterised at 64. Beyond 256 the sprite keeps its own texture.
    const int* side = std::ranges::lower_bound(RasterSides, Math::ToInt(longest * scale));
    if (side == std::end(RasterSides)) return own;

    // A failed insertion is remembered too, so the sprite is not rasterised again at this size
    // until the atlas is cleared.
    const auto [entry, isNew] = _drawings[source].try_emplace(*side);
    if (isNew) entry->second = Insert(source->Rasterise(static_cast<float>(*side) / longest), SpriteLimit);
    const std::optional<Rect>& placed = entry->second;
    if (!placed) return own;
    const Rect& whole = *placed;
    return {&_texture, {whole.position + whole.size * own.uv.position, whole.size * own.uv.size}};
}

Atlas::GlyphPicture Atlas::Find(Font& font, const Glyph& glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace({glyph.face, glyph.index});
    const GlyphField field = isNew && !_isFull ? font.Render(glyph) : GlyphField();
    if (field.distances.empty()) return entry->second;

    Bitmap picture({field.width, field.height});
    Color32 pixel = Colors::White;
    for (int i = 0; i < std::ssize(field.distances); ++i) {
        pixel.a = field.distances[i];
        // The field's first row goes to the highest row of the bitmap.
        picture.Set(i % field.width, field.height - 1 - i / field.width, pixel);
    }
    const std::optional<Rect> uv = Insert(picture, Side);
    _isFull |= !uv;
    constexpr float Em = Font::FieldPixelsPerEm;
    if (uv) entry->second = {{Vector2(field.left, field.top - field.height) / Em, Vector2(picture.size()) / Em}, *uv};
    return entry->second;
}

std::optional<Rect> Atlas::Insert(const Bitmap& picture, int limit) {
    // A rim of repeated edge pixels keeps filtering from reaching the neighbours.
    Bitmap rimmed(picture.size() + 2);
    const Vector2Int size = rimmed.size();
    // A picture 60 wide takes 62 with its rim, so at column 2000 it opens a new shelf above the
    // present one.
    const bool needsShelf = _cursor.x + size.x > Side;
    const Vector2Int place = needsShelf ? Vector2Int(0, _cursor.y + _shelfHeight) : _cursor;
    // Leaving before the cursor moves lets a smaller picture still use the space.
    if (place.y + size.y > limit || size.x > Side) return std::nullopt;

    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vector2Int from = glm::clamp(Vector2Int(x, y) - 1, Vector2Int(0), picture.size() - 1);
            rimmed.Set(x, y, picture.At(from.x, from.y));
        }
    }
    _texture.bitmap().Paste(rimmed, place);
    _cursor = place + Vector2Int(size.x, 0);
    _shelfHeight = std::max(needsShelf ? 0 : _shelfHeight, size.y);
    return Rect{Vector2(place + 1) / float{Side}, Vector2(picture.size()) / float{Side}};
}

} // namespace Engine
