/*
 * Draws a canvas as a series of batches from one shared vertex and index buffer, refilled on each
 * draw. Batches are drawn in their given order, which decides both the overlap and the nesting of
 * masks. Mask batches write only to the stencil, and the batches between a push and its pop are
 * limited to the pixels it covered.
 */
#include "platform/gl/canvas_pass.h"

namespace Platform {
using namespace Engine;

CanvasPass::CanvasPass(GlResources& resources)
    : _resources(resources), _layout(resources.life()), _vertices(resources.life()), _indices(resources.life()) {
    constexpr size_t Stride = sizeof(CanvasVertex);
    // The vertex array records these attributes and their buffer, so `Draw` only has to bind it.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, Stride, offsetof(CanvasVertex, position));
    SetAttribute(1, 2, GL_FLOAT, Stride, offsetof(CanvasVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, Stride, offsetof(CanvasVertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, Stride, offsetof(CanvasVertex, outlineColor));
    SetAttribute(4, 2, GL_FLOAT, Stride, offsetof(CanvasVertex, edge));
    SetAttribute(5, 3, GL_FLOAT, Stride, offsetof(CanvasVertex, box));
    SetAttribute(6, 1, GL_UNSIGNED_BYTE, Stride, offsetof(CanvasVertex, shading));
}

void CanvasPass::Draw(const CanvasDrawing& canvas, const Matrix4& viewProjection) {
    using MaskStep = CanvasBatch::MaskStep;

    // Bound before the uploads, because the index buffer binding is stored in the vertex array.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, canvas.vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, canvas.indices, GL_STREAM_DRAW);
    SetSwitch(GL_DEPTH_TEST, canvas.space == CanvasDrawing::Space::World && !canvas.isInFront);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The blending of premultiplied colours, which matches how `GlResources` uploads bitmaps.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int maskDepth = 0;
    for (const CanvasBatch& batch : canvas.batches) {
        const bool isMask = batch.mask != MaskStep::None;
        _resources.Bind(batch.texture);
        Program& program = _resources.programs.Use(Shaders::Canvas, isMask ? Shaders::Mask : 0u);
        program.Set("uViewProjection", viewProjection);

        // The stencil counts the masks that cover a pixel.
        SetSwitch(GL_STENCIL_TEST, isMask || maskDepth > 0);
        // A push at depth 0 raises the pixels that hold 0 to 1, and content is then drawn where
        // the stencil equals 1. A nested push raises only those to 2, so masks intersect. A pop at
        // depth 1 lowers 1 back to 0.
        glStencilFunc(GL_EQUAL, maskDepth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, !isMask ? GL_KEEP : batch.mask == MaskStep::Push ? GL_INCR : GL_DECR);
        glColorMask(!isMask, !isMask, !isMask, !isMask);
        _resources.DrawTriangles(batch.firstIndex, batch.indexCount);
        // Changed after the draw, since a mask is itself tested against the depth before it.
        if (isMask) maskDepth += batch.mask == MaskStep::Push ? 1 : -1;
    }
    glDisable(GL_STENCIL_TEST);
    // A closing pop leaves colour writes off, and `glClear` obeys the colour mask too.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace Platform
