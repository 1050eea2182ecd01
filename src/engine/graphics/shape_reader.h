#pragma once

#include <string_view>

#include "engine/content/reader.h"
#include "engine/graphics/shapes.h"

namespace Engine {

/// One kind of shape that a model's part can be.
struct ShapeKind {
    std::string_view key;
    /// The further keys that it takes.
    std::vector<std::string_view> options;
    Geometry (*read)(const Reader& value, const Reader& part, Shapes::Detail detail);
};

/// Null when the key names no shape.
const ShapeKind* FindShapeKind(std::string_view key);

} // namespace Engine
