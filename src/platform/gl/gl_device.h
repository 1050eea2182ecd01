#pragma once

#include <memory>

#include "engine/graphics/graphics_device.h"

namespace Platform {

class GlWindow;

/// Draws with OpenGL ES 3.
class GlDevice final : public Engine::IGraphicsDevice {
public:
    /// Draws into the window.
    explicit GlDevice(std::shared_ptr<GlWindow> window);
    /// Needs no display. It opens its context only when there is something to draw.
    GlDevice();
    ~GlDevice() override;

    bool hasWindow() const override { return _hasWindow; }
    Engine::DrawStats Show(const Engine::FramePlan& plan) override;
    Engine::DrawStats Capture(const Engine::FramePlan& plan, Engine::Bitmap& picture) override;
    Engine::Bitmap Read(const Engine::Texture& target) override;

private:
    struct Passes;

    Passes& passes();

    bool _hasWindow;
    std::shared_ptr<GlWindow> _window;
    std::unique_ptr<Passes> _passes;
};

} // namespace Platform
