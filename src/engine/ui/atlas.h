#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/graphics/sprite.h"
#include "engine/ui/text/font.h"

namespace Engine {

/// The one texture that holds the interface's glyphs and small SVG sprites, so that whole canvases take one draw call.
/// It is filled as things are first drawn.
class Atlas {
public:
    struct Picture {
        Texture* texture = nullptr;
        Rect uv;
    };

    struct GlyphPicture {
        /// From the pen, in ems; empty for a glyph that shows nothing.
        Rect area;
        Rect uv;
    };

    Atlas();

    /// Starts afresh if the last frame ran out of room.
    void BeginFrame();

    /// For a sprite that is shown at `scale` times its own size. One that does not belong here keeps its own texture.
    Picture Find(const Sprite& sprite, float scale);
    GlyphPicture Find(Font& font, const Glyph& glyph);

    Texture& texture() { return _texture; }

private:
    /// Stays below row `limit`.
    std::optional<Rect> Insert(const Bitmap& picture, int limit);

    Texture _texture;
    /// Pictures stand side by side on shelves; this is the next free place and the height of its shelf.
    Vector2Int _cursor;
    int _shelfHeight = 0;
    bool _isFull = false;
    /// By the length of the longer side.
    std::unordered_map<Ref<Texture>, std::map<int, std::optional<Rect>>> _drawings;
    std::map<std::pair<int, unsigned>, GlyphPicture> _glyphs;
};

} // namespace Engine
