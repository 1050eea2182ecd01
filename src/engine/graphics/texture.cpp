/*
 * Holds a picture's pixels and, for an SVG, its source, from which it can be drawn again at
 * another scale. Sharpen replaces the texture's own bitmap, while Rasterise returns a separate
 * one. The reported size stays the same through both.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/shared.h"
#include "engine/graphics/graphics_device.h"

namespace Engine {

Texture::Texture(Bitmap bitmap) : Texture(std::move(bitmap), {}) {}

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : _size(bitmap.size()), _sampling(sampling), _bitmap(std::move(bitmap)) {}

std::unique_ptr<Texture> Texture::Decode(std::string bytes, Sampling sampling) {
    auto texture = std::make_unique<Texture>(Bitmap::Decode(bytes), sampling);
    // Having a source kept is what makes a texture scalable.
    if (!bytes.starts_with("\x89PNG")) texture->_svg = std::move(bytes);
    return texture;
}

void Texture::Sharpen(float scale) {
    constexpr int LongestRaster = 2048;
    if (!isScalable()) return;
    // The scale doubles and is never lowered. For 64 pixels shown at 3 times their size it goes 1,
    // 2, 4; for 600 pixels it stops at 2, since 4 would need 2400.
    int wanted = _rasterScale;
    while (float(wanted) * 1.05f < scale && std::max(_size.x, _size.y) * wanted * 2 <= LongestRaster) wanted *= 2;
    if (wanted == _rasterScale) return;
    _bitmap = Bitmap::Rasterise(_svg, _size * wanted);
    _rasterScale = wanted;
}

Bitmap Texture::Rasterise(float scale) const {
    const auto side = [scale](int own) { return std::max(Math::CeilToInt(float(own) * scale), 1); };
    return Bitmap::Rasterise(_svg, {side(_size.x), side(_size.y)});
}

RenderTexture::RenderTexture(Vector2Int size) : Texture(size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::MaxSide) {
        throw std::invalid_argument(fmt::format("A render texture cannot be {} x {} pixels.", size.x, size.y));
    }
}

Bitmap RenderTexture::Read() const {
    IGraphicsDevice* device = Device<IGraphicsDevice>();
    return device ? device->Read(*this) : Bitmap(size());
}

} // namespace Engine
