#pragma once

namespace engine {

/// Bits per pixel that an application asks of its drawing surface.
struct SurfaceBits {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

/// The game as its host sees it. There is one in a process.
class Application {
public:
    Application() { current_ = this; }
    virtual ~Application() { current_ = nullptr; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current() { return current_; }

    /// Asked before the drawing surface is made.
    [[nodiscard]] virtual SurfaceBits surfaceBits() const { return {}; }
    /// Runs once, when the engine is ready.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

private:
    static inline Application* current_ = nullptr;
};

}  // namespace engine
