#pragma once

#include "engine/graphics/canvas_batch.h"
#include "platform/gl/gl_resources.h"

namespace Platform {

/// Draws canvases into the bound target, whose stencil must be clear and is left so.
class CanvasPass {
public:
    explicit CanvasPass(GlResources& resources);

    void Draw(const Engine::CanvasDrawing& canvas, const Engine::Matrix4& viewProjection);

private:
    GlResources& _resources;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

} // namespace Platform
