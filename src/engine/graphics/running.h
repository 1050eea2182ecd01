#pragma once

#include <vector>

#include "engine/core/shared.h"

namespace Engine {

class Camera;
class Light;
class Renderer;

/// The graphics components that are enabled in a scene. Each enters and leaves by itself.
struct Running {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Renderer*> renderers;
};

} // namespace Engine
