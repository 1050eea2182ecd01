#pragma once

#include <vector>

#include "engine/core/shared.h"

namespace Engine {

class Camera;
class Light;
class Renderer;

/// The graphics components that are enabled in a scene. Each enters and leaves by itself.
struct Running {
    /// A renderer with its object's layer, so that culling by layer need not visit the object.
    struct Drawn {
        Renderer* renderer;
        int layer;
    };

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Drawn> renderers;
};

} // namespace Engine
