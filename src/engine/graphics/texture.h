#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/graphics/bitmap.h"

namespace Engine {

/// A picture for materials, sprites and canvases: from a PNG or SVG file, from pixels, or drawn by a camera.
class Texture : public Asset {
public:
    enum class Filter { Nearest, Linear, Mipmapped };
    struct Sampling {
        Filter filter = Filter::Mipmapped;
        bool repeats = false;
    };

    explicit Texture(Bitmap bitmap);
    Texture(Bitmap bitmap, Sampling sampling);
    /// From the bytes of a PNG or SVG file. Throws when they are damaged.
    static std::unique_ptr<Texture> Decode(std::string bytes, Sampling sampling);

    /// In pixels; an SVG's own size, however finely it is rasterised.
    Vector2Int size() const { return _size; }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    Sampling sampling() const { return _sampling; }

    const Bitmap& bitmap() const { return _bitmap; }
    /// Changed pixels show from the next drawn frame on.
    Bitmap& bitmap() { return _bitmap; }

    bool isScalable() const { return !_svg.empty(); }
    /// Rasterises an SVG again if it is shown `scale` times its size and would look soft.
    void Sharpen(float scale);
    /// Draws an SVG at about `scale` times its size.
    Bitmap Rasterise(float scale) const;

    virtual bool isRenderTarget() const { return false; }

protected:
    explicit Texture(Vector2Int size) : _size(size) {}

private:
    Vector2Int _size;
    Sampling _sampling;
    Bitmap _bitmap;
    std::string _svg;
    int _rasterScale = 1;
};

/// What a camera draws into. Make it with `Content::Create`, and `Destroy` it when done.
class RenderTexture final : public Texture {
public:
    /// Throws unless both sides are 1 to `Bitmap::MaxSide`.
    explicit RenderTexture(Vector2Int size);

    /// What was last drawn into it. Transparent before that, and always without a graphics device.
    Bitmap Read() const;

    bool isRenderTarget() const override { return true; }
};

} // namespace Engine
