#include "platform/window/gl_window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/graphics/bitmap.h"

#ifdef __SANITIZE_ADDRESS__
// Once a GL driver is unloaded, what its globals hold is reported as leaked, and by no name that could be suppressed.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace Platform {
using namespace Engine;
namespace {

constexpr const char* NoDisplay = "there is no display to open a window on; set DISPLAY, or run with --headless";

/// The largest size of the same shape, at most `size`, that fits the display's usable area with the window's frame.
/// A display without a window manager draws no frame, so a window as large as the screen fills it.
Vector2Int FitToDesktop(Vector2Int size, Vector2Int frame) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 2 * frame.x || desktop.h <= 2 * frame.y)
        return size;
    const float scale =
        std::min({1.0f, float(desktop.w - frame.x) / float(size.x), float(desktop.h - frame.y) / float(size.y)});
    return {Math::RoundToInt(float(size.x) * scale), Math::RoundToInt(float(size.y) * scale)};
}

} // namespace

GlWindow::GlWindow(const char* driver) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The program catches the signals that ask it to stop, window or not.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    const bool isReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isReady)
        throw std::runtime_error(driver ? fmt::format("cannot draw off screen ({})", SDL_GetError()) : NoDisplay);
}

GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::shared_ptr<GlWindow> GlWindow::Open(const std::string& title, Vector2Int size, bool fitsDesktop) {
    auto window = std::make_shared<GlWindow>(nullptr);
    window->Create(title, fitsDesktop ? FitToDesktop(size, {}) : size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The frame is known only once a window manager has put one round the window.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (fitsDesktop && SDL_GetWindowBordersSize(window->_window, &top, &left, &bottom, &right) == 0 &&
        top + bottom > 0) {
        const Vector2Int fitted = FitToDesktop(size, {left + right, top + bottom});
        SDL_SetWindowSize(window->_window, fitted.x, fitted.y);
        SDL_SetWindowPosition(window->_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        window->Measure();
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return window;
}

std::shared_ptr<GlWindow> GlWindow::OpenOffscreen() {
    auto window = std::make_shared<GlWindow>("offscreen");
    window->Create("", {16, 16}, SDL_WINDOW_HIDDEN);
    return window;
}

void GlWindow::Create(const std::string& title, Vector2Int size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    Measure();
}

void GlWindow::Measure() {
    SDL_GL_GetDrawableSize(_window, &_mode.size.x, &_mode.size.y);
    _mode.size = glm::max(_mode.size, 1);

    const int display = SDL_GetWindowDisplayIndex(_window);
    float dpi = 0;
    _mode.dpi = SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0 && std::isfinite(dpi) ? dpi : 96;
    SDL_DisplayMode current;
    const bool knowsRate = SDL_GetCurrentDisplayMode(display, &current) == 0 && current.refresh_rate > 0;
    _mode.refreshRate = knowsRate ? float(current.refresh_rate) : 60;
}

Vector2 GlWindow::ToShares(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return Vector2(x, y) / Vector2(glm::max(size, 1));
}

void GlWindow::SetIcon(const Bitmap& icon) {
    const Vector2Int size = icon.size();
    std::vector<Color32> fromTop;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) fromTop.push_back(icon.At(x, y));
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(fromTop.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(_window); }

} // namespace Platform
