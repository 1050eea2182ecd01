/*
 * Turns a frame plan into GL work in two stages. `DrawViews` fills the render textures and an
 * offscreen world image, then `DrawScreen` copies the world to the bound target and lays the
 * overlays over it. `Show` aims the second stage at the window, and `Capture` at a temporary
 * target that it reads back. The context and the passes are made on first need and kept between
 * frames.
 */
#include "platform/gl/gl_device.h"

#include <utility>

#include "platform/gl/view_pass.h"
#include "platform/window/gl_window.h"

namespace Platform {
using namespace Engine;

struct GlDevice::Passes {
    /// Draws the render textures, and the world at its render size.
    void DrawViews(const FramePlan& plan);
    /// Draws the world and the overlays into the bound target.
    void DrawScreen(const FramePlan& plan);

    // Declared first, because the members below take references to it or its context life when
    // they are built.
    GlResources resources;
    CanvasPass canvases{resources};
    ViewPass views{resources, canvases};
    GlVertexArray noAttributes{resources.life()};
    std::optional<RenderTarget> world;
    // Whether this frame drew the world; `world` itself is kept for reuse and may hold an older
    // picture.
    bool hasWorld = false;
};

void GlDevice::Passes::DrawViews(const FramePlan& plan) {
    hasWorld = false;
    const Texture* lastTarget = nullptr;
    for (const ViewPlan* view : plan.views) {
        if (view->target) {
            const RenderTarget& target = resources.TargetOf(*view->target);
            // The last argument is true when the target differs from that of the previous render
            // texture view: targets A, A, B give true, false, true.
            views.Draw(*view, plan.shadowMapSize, target, std::exchange(lastTarget, view->target) != view->target);
            target.Resolve();
            continue;
        }
        // Rebuilt only when the render size or the sample count changes.
        if (!world || !world->Matches(plan.renderSize, plan.samples)) {
            world.emplace(resources.life(), plan.renderSize, plan.samples);
        }
        views.Draw(*view, plan.shadowMapSize, *world, !std::exchange(hasWorld, true));
    }
    if (hasWorld) world->Resolve();
}

void GlDevice::Passes::DrawScreen(const FramePlan& plan) {
    glViewport(0, 0, plan.screenSize.x, plan.screenSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (hasWorld) {
        // The views may leave these on, and any of them could spoil a plain copy over the full
        // screen.
        for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
        Program& program = resources.programs.Use(Shaders::Present, plan.samples > 1 ? 0u : Shaders::SmoothEdges);
        program.Set("uTexel", 1.0f / Vector2(plan.renderSize));
        glBindTexture(GL_TEXTURE_2D, world->texture());
        glBindVertexArray(noAttributes);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++resources.stats.drawCalls;
        ++resources.stats.triangles;
    }
    // Maps pixels to clip space: on a screen 1000 wide, x = 0 becomes -1, 500 becomes 0 and 1000
    // becomes 1.
    const Matrix4 fromPixels = Math::Compose({-1, -1, 0}, {}, {2.0f / Vector2(plan.screenSize), 0});
    for (const CanvasDrawing* overlay : plan.overlays) canvases.Draw(*overlay, fromPixels);
}

GlDevice::GlDevice(std::shared_ptr<GlWindow> window) : _hasWindow(true), _window(std::move(window)) {}
GlDevice::GlDevice() : _hasWindow(false) {}
// Defined here because `Passes` is incomplete in the header, and `unique_ptr` needs the full type
// to delete it.
GlDevice::~GlDevice() = default;

GlDevice::Passes& GlDevice::passes() {
    // The window comes first, as building `Passes` already creates GL objects and so needs a
    // context.
    if (!_window) _window = GlWindow::OpenOffscreen();
    if (!_passes) _passes = std::make_unique<Passes>();
    return *_passes;
}

DrawStats GlDevice::Show(const FramePlan& plan) {
    passes().DrawViews(plan);
    if (_hasWindow) {
        // The views may have left one of their own targets bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _passes->DrawScreen(plan);
        _window->Swap();
    }
    // Taking the counts also resets them, so that the next frame starts from zero.
    return std::exchange(_passes->resources.stats, {});
}

DrawStats GlDevice::Capture(const FramePlan& plan, Bitmap& picture) {
    passes().DrawViews(plan);
    const RenderTarget screen(_passes->resources.life(), plan.screenSize, 1);
    screen.Bind();
    _passes->DrawScreen(plan);
    picture = screen.Read();
    return std::exchange(_passes->resources.stats, {});
}

Bitmap GlDevice::Read(const Texture& target) { return passes().resources.TargetOf(target).Read(); }

} // namespace Platform
