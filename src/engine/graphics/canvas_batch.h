#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/color32.h"
#include "engine/math/rect.h"

namespace Engine {

class Camera;
class Texture;

enum class CanvasShading : uint8_t {
    /// The texture times the colour.
    Picture,
    /// The colour alone.
    Plain,
    /// The texture's alpha is a distance field.
    DistanceField,
    /// The field is the distance in from the edge of a rounded box, and `uv` the offset from its middle.
    Box,
};

/// Shading goes by the vertex, so that pictures, letters and boxes share a draw call.
struct CanvasVertex {
    /// In the world; an overlay's world is the screen's pixels.
    Vector3 position;
    /// From the bottom left of the texture.
    Vector2 uv;
    Color32 color = Colors::White;
    /// Fields rise inwards. `color` shows above `edge`, and `outlineColor` from there down to `outlineEdge`.
    Color32 outlineColor;
    float edge = 0;
    float outlineEdge = 0;
    /// A box's half width, half height and corner radius.
    Vector3 box;
    CanvasShading shading = CanvasShading::Picture;
};

/// A run of a canvas's triangles that is drawn in one call.
struct CanvasBatch {
    /// A mask's triangles are handed over twice and show neither time: to push before what they cut, to pop after.
    enum class MaskStep { None, Push, Pop };

    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Plain white without one. An SVG is rasterised as finely as these triangles need.
    Texture* texture = nullptr;
    MaskStep mask = MaskStep::None;
};

/// Everything that one canvas shows in a frame, back to front. Triangles may be wound either way.
struct CanvasDrawing {
    enum class Space {
        /// Over all cameras.
        Overlay,
        /// In the world, seen only by `camera`, over everything else that it draws.
        Camera,
        /// In the world, seen by each camera that sees `layer`, and hidden by what is in front of it.
        World,
    };

    Space space = Space::Overlay;
    /// The point by which it is sorted among what is transparent.
    Vector3 origin;
    const Camera* camera = nullptr;
    int layer = 0;
    /// Higher ones are drawn later.
    int sortingOrder = 0;
    /// In the world but over everything in it, after the rest of the world is drawn.
    bool isInFront = false;

    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasBatch> batches;

    /// Drops the triangles.
    void Clear();
    /// The batch for the next indices: the last one if it can take them. Triangles without a texture fit any.
    CanvasBatch& BatchFor(Texture* texture);
    /// Draws the other's triangles after its own.
    void Append(const CanvasDrawing& other);
};

/// The drawings of one frame. They stay their canvases' own, and must last until the frame has been drawn.
using CanvasList = std::vector<const CanvasDrawing*>;

} // namespace Engine
