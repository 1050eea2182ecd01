#pragma once

#include "engine/graphics/bitmap.h"

namespace Engine {

struct FramePlan;
class Texture;

/// What a frame cost, shadows and interface included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Of them, those drawn into the shadow map.
    int shadowTriangles = 0;
    /// The processor time that the calling thread took to plan the frame and to hand its instances to the device, the
    /// drawing itself left out.
    double planMicroseconds = 0;
};

class IGraphicsDevice {
public:
    virtual ~IGraphicsDevice() = default;

    /// Without a window, the screen is drawn only when it is captured.
    virtual bool hasWindow() const = 0;
    /// Draws the plan's render textures and, with a window, shows its screen.
    virtual DrawStats Show(const FramePlan& plan) = 0;
    /// Draws the plan's screen into `picture`.
    virtual DrawStats Capture(const FramePlan& plan, Bitmap& picture) = 0;
    /// What was last drawn into a render texture.
    virtual Bitmap Read(const Texture& target) = 0;
};

} // namespace Engine
