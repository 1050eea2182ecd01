/*
 * Chooses the devices by whether the run is headless. A headless run gets a display of fixed size
 * and a graphics device made without a window, and returns before input or a desktop is provided.
 * Otherwise one window is the display and is shared with the graphics and input devices.
 */
#include "app/screen_devices.h"

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/graphics/texture.h"
#include "platform/gl/gl_device.h"
#include "platform/window/gl_window.h"
#include "platform/window/sdl_desktop.h"
#include "platform/window/window_input.h"

namespace App {

using namespace Engine;

void ProvideScreenDevices(Runtime& runtime, const Options& options) {
    const Vector2Int size = options.size.value_or(DisplayMode().size);
    if (options.isHeadless) {
        runtime.Provide<IDisplay>(std::make_shared<FixedDisplay>(DisplayMode{size}));
        runtime.Provide<IGraphicsDevice>(std::make_shared<Platform::GlDevice>());
        return;
    }

    // Scripted input is in pixels, so it needs the exact size as much as a size that was asked for does.
    const auto window = Platform::GlWindow::Open("Tarnwick", size, !options.size && !options.input);
    runtime.Provide<IDisplay>(window);
    runtime.Provide<IGraphicsDevice>(std::make_shared<Platform::GlDevice>(window));
    runtime.Provide<IInputDevice>(std::make_shared<Platform::WindowInput>(window));
    runtime.Provide<IDesktop>(std::make_shared<Platform::SdlDesktop>());
    // The hook runs after this function has returned, so it holds its own copy of window; without
    // an icon it does nothing.
    runtime.registry().BeforeFirstScene([window] {
        if (const auto icon = Content::Load<Texture>("icon")) window->SetIcon(icon->bitmap());
    });
}

} // namespace App
