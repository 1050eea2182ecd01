#pragma once

namespace Engine {

/// Who a navigation mesh is baked for, and how finely.
struct BakeSettings {
    /// The mesh keeps this far from walls and edges.
    float agentRadius = 0.3f;
    float agentHeight = 1.7f;
    float stepHeight = 0.25f;
    /// Degrees.
    float maxSlope = 45;
    float cellSize = 0.1f;
};

} // namespace Engine
