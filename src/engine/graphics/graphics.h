#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/graphics/canvas_batch.h"
#include "engine/graphics/graphics_device.h"

namespace Engine {

class Quality;
class ViewBuilder;

/// Plans frames and hands them to the graphics device. Reach it through `Shared<Graphics>()`.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Draws the screen as it is now. Throws without a graphics device.
    Bitmap Capture();
    /// Of the last frame that was drawn.
    DrawStats stats() const { return _stats; }

    /// The frame's own drawing. It does nothing while there is neither a window nor a render texture to draw into.
    void Draw();

    /// Raised only for frames that are drawn: canvases add what they show.
    Event<CanvasList&> onCollectCanvases;

private:
    const FramePlan& Plan(bool withScreen);
    void PlanView(const Camera& camera, const Quality& quality);

    std::unique_ptr<FramePlan> _plan;
    std::vector<std::unique_ptr<ViewBuilder>> _builders;
    CanvasList _canvases;
    DrawStats _stats;
};

} // namespace Engine
