#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/graphics/model_renderer.h"
#include "engine/graphics/view_builder.h"

namespace Engine {

/// Shows the look of a model renderer at many places, as one renderer: for many like things that lie still, which need
/// no object of their own to be seen. Its owner hands the places in block by block, such as a square of floor each, and
/// hands a block in again when its places change. A block is culled as one, and its instances are kept until then.
class ModelInstances final : public Renderer {
public:
    using BlockKey = std::int64_t;

    /// The renderer whose look it shows; it switches that one off, so that it is not drawn at its own place too.
    void SetLook(Ref<ModelRenderer> look);
    /// Shows the look at these world matrices in place of what the block showed; no matrices take the block away. All
    /// the places of all blocks must turn the look's triangles the same way, mirrored or not.
    void SetBlock(BlockKey key, std::span<const Matrix4> places);
    /// Of all blocks.
    std::size_t count() const { return _count; }

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;

private:
    Ref<ModelRenderer> _look;
    KeptInstances _kept;
    /// The places of each block, as given, in the order of `_kept.blocks`.
    std::vector<std::vector<Matrix4>> _places;
    std::unordered_map<BlockKey, std::size_t> _indexOf;
    std::vector<BlockKey> _keys;
    std::size_t _count = 0;
};

} // namespace Engine
