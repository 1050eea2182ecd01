#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/color32.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"

namespace Engine {

class Camera;
class Texture;

struct CanvasVertex {
    /// In the canvas's space.
    Vector3 position;
    /// From the bottom left of the texture.
    Vector2 uv;
    Color32 color = Colors::White;
    /// Distance fields only: the outline's colour, and the field's values (0..1, rising inwards) at the edge of the
    /// letter and at the outer edge of the outline.
    Color32 outlineColor;
    float edge = 0.5f;
    float outlineEdge = 0.5f;
};

/// A run of a canvas's triangles that is drawn in one call.
struct CanvasBatch {
    enum class Shading {
        Picture,
        /// The texture's alpha is a distance field.
        DistanceField,
    };
    /// A mask's triangles are handed over twice and show neither time: to push before what they cut, to pop after.
    enum class MaskStep { None, Push, Pop };

    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Plain white without one. An SVG is rasterised as finely as these triangles need.
    Texture* texture = nullptr;
    Shading shading = Shading::Picture;
    /// In the canvas's space.
    std::optional<Rect> clip;
    MaskStep mask = MaskStep::None;
};

/// Everything that one canvas shows in a frame, back to front. Triangles may be wound either way.
struct CanvasDrawing {
    enum class Space {
        /// Over all cameras; `matrix` leads to screen pixels.
        Overlay,
        /// In the world, seen only by `camera`, over everything else that it draws.
        Camera,
        /// In the world, seen by each camera that sees `layer`, and hidden by what is in front of it.
        World,
    };

    Space space = Space::Overlay;
    /// From the canvas's space to the screen or the world.
    Matrix4 matrix{1};
    const Camera* camera = nullptr;
    int layer = 0;
    /// Higher ones are drawn later.
    int sortingOrder = 0;

    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasBatch> batches;
};

/// The drawings of one frame. They stay their canvases' own, and must last until the frame has been drawn.
using CanvasList = std::vector<const CanvasDrawing*>;

} // namespace Engine
