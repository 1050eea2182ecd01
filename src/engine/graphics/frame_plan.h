#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/blending.h"
#include "engine/graphics/canvas_batch.h"
#include "engine/graphics/geometry.h"
#include "engine/math/quaternion.h"

namespace Engine {

/// Everything about a surface that one draw call cannot vary.
struct Look {
    Texture* texture = nullptr;
    Color color = Colors::White;
    /// Added after lighting.
    Vector3 emission;
    /// The texture's offset (xy) and scale (zw).
    Vector4 uvRect{0, 0, 1, 1};
    Blending blending = Blending::Opaque;
    bool isLit = true;
    bool receivesShadows = true;
    bool isTwoSided = false;
    bool isAlwaysOnTop = false;
    /// Its instances turn the triangles inside out.
    bool isMirrored = false;

    friend bool operator==(const Look&, const Look&) = default;
};

/// One copy of some geometry.
struct Instance {
    /// The upper three rows of its matrix.
    std::array<Vector4, 3> rows;
    Color color;
    Vector4 uvRect;
};

/// One draw call of instances, or else a canvas in the world.
struct Draw {
    const Geometry* geometry = nullptr;
    Look look;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    const CanvasDrawing* canvas = nullptr;
};

/// A shadow map that covers the view up to some distance.
struct ShadowCascade {
    Matrix4 viewProjection{1};
    /// The width and height that it spans, in world units.
    Vector2 span;
    float endDistance = 0;
};

struct Lighting {
    Vector3 toSun = Axis::Up;
    /// Linear, with the intensities applied.
    Vector3 sunColor;
    Vector3 skyColor{1};
    Vector3 groundColor{1};
    float shadowStrength = 1;
    /// The width of a shadow's edge in world units.
    float shadowSoftness = 0;
};

/// What one camera draws.
struct ViewPlan {
    /// The screen without one.
    Texture* target = nullptr;
    /// Depth is always cleared.
    std::optional<Color> background;
    Matrix4 viewProjection{1};
    Vector3 eye;
    Vector3 forward;
    Lighting lighting;

    std::vector<ShadowCascade> cascades;
    std::vector<Draw> casters;
    /// In drawing order.
    std::vector<Draw> draws;
    std::vector<Instance> instances;
};

/// One frame, culled, sorted and batched: all that a graphics device has to know.
struct FramePlan {
    Vector2Int screenSize;
    /// The size at which cameras draw, before their picture is stretched over the screen.
    Vector2Int renderSize;
    int samples = 1;
    int shadowMapSize = 0;
    /// Those with a target come first.
    std::vector<const ViewPlan*> views;
    CanvasList overlays;
};

} // namespace Engine
