#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/frame_plan.h"
#include "engine/graphics/model_renderer.h"

namespace Engine {

/// Shows the look of a model renderer at many places, as one renderer: for many like things that lie still, which need
/// no object of their own to be seen. The places are its owner's, who lists them when told that they have changed.
class ModelInstances final : public Renderer {
public:
    using Visit = std::function<void(const Matrix4&)>;

    /// Calls the visit with the world matrix of each place.
    std::function<void(const Visit&)> places;

    /// The renderer whose look it shows; it switches that one off, so that it is not drawn at its own place too.
    void SetLook(Ref<ModelRenderer> look);
    /// Where the places' origins lie, in the world.
    void SetArea(const Bounds& area) { _area = area; }
    /// The places have changed, and are listed again on the next drawn frame. Until then the last list is drawn.
    void MarkChanged() { _isListed = false; }

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;

private:
    /// Places near one another, culled together.
    struct Block {
        Bounds bounds;
        size_t first = 0;
        size_t count = 0;
    };

    void List();

    Ref<ModelRenderer> _look;
    Bounds _area;
    std::vector<Matrix4> _matrices;
    /// Block by block.
    std::vector<Instance> _instances;
    std::vector<Block> _blocks;
    bool _isListed = false;
};

} // namespace Engine
