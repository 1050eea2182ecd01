#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/color32.h"
#include "engine/graphics/device_copy.h"
#include "engine/math/vector.h"

namespace Engine {

/// Pixels with straight alpha, row by row from the bottom.
class Bitmap {
public:
    /// No side is longer than this.
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    /// Throws when a side is negative or too long.
    explicit Bitmap(Vector2Int size, Color32 fill = {});

    /// From the bytes of a PNG or SVG file. Throws when they are damaged.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG at `size`, which must have the drawing's own proportions.
    static Bitmap Rasterise(std::string_view svg, Vector2Int size);

    Vector2Int size() const { return _size; }
    /// Throws outside the bitmap.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);
    const std::vector<Color32>& pixels() const { return _pixels; }
    /// For filling in bulk.
    Color32* Edit();
    /// Overwrites a part; only its rows are sent to the device again. Throws unless it fits.
    void Paste(const Bitmap& part, Vector2Int at);

    std::string EncodePng() const;
    /// Replaces any file there; throws when it cannot be written.
    void WritePng(const std::filesystem::path& path) const;

    mutable DeviceCopy deviceCopy;
    /// The rows from x up to y have been pasted into; cleared by the device.
    mutable Vector2Int pastedRows;

private:
    size_t IndexOf(int x, int y) const;

    Vector2Int _size;
    std::vector<Color32> _pixels;
};

} // namespace Engine
