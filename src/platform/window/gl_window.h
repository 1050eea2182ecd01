#pragma once

#include <memory>
#include <string>

#include "engine/graphics/screen.h"

struct SDL_Window;

namespace Engine {
class Bitmap;
}

namespace Platform {

/// A window with a current OpenGL ES 3 context. Only one exists at a time.
class GlWindow final : public Engine::IDisplay {
public:
    /// Resizable, with vsync. With `fitsDesktop` it shrinks, keeping its shape, until the desktop holds it.
    /// Throws when there is no display or no driver.
    static std::shared_ptr<GlWindow> Open(const std::string& title, Engine::Vector2Int size, bool fitsDesktop);
    /// A context that needs no display.
    static std::shared_ptr<GlWindow> OpenOffscreen();

    explicit GlWindow(const char* driver);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() override;

    Engine::DisplayMode mode() const override { return _mode; }
    /// Reads the mode again, after the window was resized or moved.
    void Measure();
    /// From the window system's coordinates to shares of the window, counted from the top left.
    Engine::Vector2 ToShares(int x, int y) const;

    void SetIcon(const Engine::Bitmap& icon);
    void Swap();

private:
    void Create(const std::string& title, Engine::Vector2Int size, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Engine::DisplayMode _mode;
};

} // namespace Platform
