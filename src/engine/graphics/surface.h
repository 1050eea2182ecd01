#pragma once

#include "engine/graphics/frame_plan.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// One mesh at one place, as a renderer hands it in for a view.
struct Surface {
    const Mesh* mesh = nullptr;
    Look look;
    Matrix4 matrix{1};
    Color color = Colors::White;
    /// The offset (xy) and size (zw) of the part of the texture that it shows.
    Vector4 uvRect{0, 0, 1, 1};
    /// Among blended surfaces, higher ones are drawn later; then nearer ones.
    int sortingOrder = 0;
    /// Its depth is taken here; otherwise at its centre.
    std::optional<Vector3> sortingPoint;
    bool castsShadow = false;
    /// It has not moved for a while.
    bool isStill = false;
    /// In the world; filled in by the view.
    Bounds bounds;

    Instance instance() const {
        const auto row = [&](int i) { return Vector4(matrix[0][i], matrix[1][i], matrix[2][i], matrix[3][i]); };
        return {{row(0), row(1), row(2)}, color, uvRect};
    }
};

} // namespace Engine
