/*
 * Converts pictures between PNG or SVG bytes and pixels in memory, by way of SDL surfaces.
 * Decoding and rasterising both end in `ToBitmap`, which settles the pixel format and turns the
 * rows over; encoding turns them back. Edits also leave notes for the device: `Edit` marks the
 * whole copy stale, while `Paste` only widens a range of rows.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(fmt::format("not a readable picture ({})", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

Stream Open(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must outlive it. SDL gives no stream
    // for zero bytes.
    Stream stream(SDL_RWFromConstMem(bytes.data(), Math::Saturate(std::ssize(bytes))), SDL_RWclose);
    if (!stream) throw std::runtime_error("not a readable picture (it is empty)");
    return stream;
}

/// Surfaces list their rows from the top.
char* RowOf(SDL_Surface& surface, int y) {
    // Turns the row order over: in a surface 4 high, bitmap row 0 is surface row 3.
    return static_cast<char*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

Bitmap ToBitmap(const Surface& loaded) {
    if (loaded->w == 0 || loaded->h == 0) throw std::runtime_error("not a readable picture (it has no size)");
    // RGBA32 has the bytes in the order r, g, b, a on any machine. Rows are then copied one by one
    // because a surface's pitch may exceed its width in bytes.
    const Surface surface = Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(bitmap.Edit() + y * surface->w, RowOf(*surface, y), surface->w * sizeof(Color32));
    }
    return bitmap;
}

} // namespace

Bitmap::Bitmap(Vector2Int size, Color32 fill) : _size(size) {
    if (size.x < 0 || size.y < 0 || size.x > MaxSide || size.y > MaxSide) {
        throw std::invalid_argument(fmt::format("a picture cannot be {} x {} pixels", size.x, size.y));
    }
    _pixels.assign(size_t(size.x) * size_t(size.y), fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // The tests put the stream back where it was, so the next test or the loader starts at the
    // first byte.
    if (IMG_isPNG(stream.get())) return ToBitmap(Checked(IMG_LoadPNG_RW(stream.get())));
    if (IMG_isSVG(stream.get())) return ToBitmap(Checked(IMG_LoadSVG_RW(stream.get())));
    throw std::runtime_error("not a readable picture (it is neither PNG nor SVG)");
}

Bitmap Bitmap::Rasterise(std::string_view svg, Vector2Int size) {
    return ToBitmap(Checked(IMG_LoadSizedSVG_RW(Open(svg).get(), size.x, size.y)));
}

size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside {} x {}", x, y, _size.x, _size.y));
    }
    return size_t(y) * size_t(_size.x) + size_t(x);
}

Color32 Bitmap::At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

void Bitmap::Set(int x, int y, Color32 color) { Edit()[IndexOf(x, y)] = color; }

Color32* Bitmap::Edit() {
    // Marked at the call, not at the write: call this again for later changes rather than keep the
    // pointer.
    deviceCopy.isStale = true;
    return _pixels.data();
}

void Bitmap::Paste(const Bitmap& part, Vector2Int at) {
    if (part._pixels.empty()) return;
    const Vector2Int end = at + part._size;
    // Called for its check alone: it throws if the far corner is outside. The near corner is
    // checked by the loop's first `IndexOf`, before anything is copied, so a part that does not
    // fit changes nothing.
    IndexOf(end.x - 1, end.y - 1);
    for (int y = 0; y < part._size.y; ++y) {
        std::copy_n(&part._pixels[part.IndexOf(0, y)], part._size.x, &_pixels[IndexOf(at.x, at.y + y)]);
    }
    // An end of 0 means no rows are noted yet, and then the old start must not count. Pasting rows
    // 10 to 14 and then 2 to 5 leaves 2 to 14, the gap included.
    pastedRows = {pastedRows.y > 0 ? std::min(pastedRows.x, at.y) : at.y, std::max(pastedRows.y, end.y)};
}

std::string Bitmap::EncodePng() const {
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < _size.y && _size.x > 0; ++y) {
        std::memcpy(RowOf(*surface, y), _pixels.data() + y * _size.x, _size.x * sizeof(Color32));
    }
    // Noise does not compress: leave room for every pixel and the format's own bytes.
    std::string png(_pixels.size() * 5 + size_t(_size.y) + 1024, '\0');
    // This memory cannot grow, so the estimate above has to suffice: 100 x 100 pixels get 51124
    // bytes. The position after saving is the PNG's true length.
    const Stream stream(SDL_RWFromMem(png.data(), int(png.size())), SDL_RWclose);
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a PNG ({})", SDL_GetError()));
    }
    png.resize(size_t(SDL_RWtell(stream.get())));
    return png;
}

void Bitmap::WritePng(const std::filesystem::path& path) const {
    const std::string png = EncodePng();
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a failure to write buffered bytes, which the destructor would
    // swallow. A file that did not open fails here too.
    if (!file.write(png.data(), std::ssize(png)).flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace Engine
