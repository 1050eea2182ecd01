#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace Engine {

/// The content at "Settings/Physics", for 3D and 2D alike.
class PhysicsSettings final : public Asset {
public:
    /// For each layer, the layers that it passes through unnoticed. Content: {"Player": ["Staff", ...], ...}; a pair
    /// need be named only one way round.
    struct LayerMatrix {
        std::array<LayerMask, Layers::Count> ignored;
    };

    static void Describe(Fields<PhysicsSettings>& fields);
    /// The defaults when there is no such content.
    static const PhysicsSettings& Current();

    Vector3 gravity{0, -9.81f, 0};

    LayerMask LayersMeeting(int layer) const { return {~_matrix.ignored[layer].bits}; }

private:
    LayerMatrix _matrix;
};

template <>
struct Codec<PhysicsSettings::LayerMatrix> {
    static void Read(PhysicsSettings::LayerMatrix& matrix, const Reader& reader);
};

} // namespace Engine
