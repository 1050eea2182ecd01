#pragma once

#include <memory>

#include "engine/graphics/geometry.h"

namespace Engine {

/// Triangles that are drawn with one material. Always held by a shared pointer.
struct Mesh : std::enable_shared_from_this<Mesh> {
    Geometry geometry;
    /// A coarser form that casts its shadow; empty when it casts none.
    Geometry shadow;
    Bounds bounds;
};

} // namespace Engine
