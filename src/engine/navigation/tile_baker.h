#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/navigation/bake_settings.h"

namespace Engine {

/// The surface of one convex collider, three corners for each triangle.
using Solid = std::vector<Vector3>;

/// One square of a navigation mesh, in Detour's format.
struct BakedTile {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };

    /// Empty where nobody can stand.
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
};

/// Turns solids into tiles with Recast. Tile (0, 0) starts at the world's origin.
class TileBaker {
public:
    explicit TileBaker(const BakeSettings& settings);

    float tileWidth() const;
    /// How far outside a tile a solid still shapes it.
    float reach() const;

    BakedTile Bake(Vector2Int tile, std::span<const Solid> solids) const;

private:
    BakeSettings _settings;
    /// These four are in cells.
    int _radius;
    int _border;
    int _height;
    int _climb;
};

} // namespace Engine
