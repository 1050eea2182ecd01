#pragma once

#include <functional>

#include "engine/graphics/model_renderer.h"

namespace Engine {

/// Shows the look of a model renderer at many places, as one renderer: for many like things that lie still, which need
/// no object of their own to be seen. The places are its owner's, who lists them on each drawn frame.
class ModelInstances final : public Renderer {
public:
    using Visit = std::function<void(const Matrix4&)>;

    /// Calls the visit with the world matrix of each place.
    std::function<void(const Visit&)> places;

    /// The renderer whose look it shows; it switches that one off, so that it is not drawn at its own place too.
    void SetLook(Ref<ModelRenderer> look);
    /// Where the places' origins lie, in the world.
    void SetArea(const Bounds& area) { _area = area; }

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;

private:
    Ref<ModelRenderer> _look;
    Bounds _area;
};

} // namespace Engine
