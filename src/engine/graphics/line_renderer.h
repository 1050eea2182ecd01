#pragma once

#include "engine/graphics/gradient.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// An unlit ribbon through its points that always faces the camera.
class LineRenderer final : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;

    std::vector<Vector3> positions;
    /// Otherwise the positions are local to its object.
    bool usesWorldSpace = true;
    bool loops = false;
    /// In world units.
    float width = 0.1f;
    /// Along its length.
    Gradient gradient;

private:
    /// In the world, without repeats.
    std::vector<Vector3> Path() const;
};

} // namespace Engine
