/*
 * Collects triangles into runs that can each be drawn in one call. Each batch covers indices from
 * `firstIndex` on, so whoever gets one from `BatchFor` must push its indices and raise its
 * `indexCount` before asking for another.
 */
#include "engine/graphics/canvas_batch.h"

#include <span>

namespace Engine {

void CanvasDrawing::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

CanvasBatch& CanvasDrawing::BatchFor(Texture* texture) {
    CanvasBatch* last =
        batches.empty() || batches.back().mask != CanvasBatch::MaskStep::None ? nullptr : &batches.back();
    // Triangles without a texture came first, so the batch can still adopt one.
    if (last && !last->texture) last->texture = texture;
    if (last && (!texture || last->texture == texture)) return *last;
    return batches.emplace_back(uint32_t(indices.size()), 0, texture);
}

void CanvasDrawing::Append(const CanvasDrawing& other) {
    const auto firstVertex = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const CanvasBatch& added : other.batches) {
        // Mask steps always get a batch of their own.
        CanvasBatch& batch = added.mask == CanvasBatch::MaskStep::None
                                 ? BatchFor(added.texture)
                                 : batches.emplace_back(uint32_t(indices.size()), 0, added.texture, added.mask);
        batch.indexCount += added.indexCount;
        for (const uint32_t index : std::span(other.indices).subspan(added.firstIndex, added.indexCount)) {
            // With 10 vertices already here, the other's index 2 becomes 12.
            indices.push_back(firstVertex + index);
        }
    }
}

} // namespace Engine
