#pragma once

#include <stdexcept>
#include <string>

#include "engine/Geometry.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace engine {

struct WindowSetup {
    std::string title;
    Size size;  ///< shrunk to fit a smaller display
    SurfaceBits bits;
    bool fullscreen = false;
    bool headless = false;  ///< draws for real, but needs no display and shows nothing
};

/// A resizable window whose OpenGL ES 2.0 context is current while it lives.
class Window {
public:
    /// Throws std::runtime_error with the reason when there is no display or no GL.
    explicit Window(const WindowSetup& setup);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// As the mouse measures it. A dense display has more pixels than that.
    [[nodiscard]] Size size() const;
    [[nodiscard]] Size pixelSize() const;
    /// Shows what was drawn.
    void present();
    /// Returns when the player has dismissed the box.
    void showMessage(const std::string& title, const std::string& text) const;

private:
    [[noreturn]] void fail(const std::string& what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
