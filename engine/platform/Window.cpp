/*
 * Sets up SDL's video part, a window and its OpenGL ES context, in that order, and takes them down
 * in reverse. Each failure on the way goes through one function that cleans up and throws, because
 * a destructor does not run for an object whose constructor threw.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

void requestSurface(const SurfaceBits& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // The minor version defaults to 1, and X11 refuses an ES 2.1 context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

// Scales both sides by one factor, never above 1, to keep the shape: 960 by 1600 in a room of 1920
// by 1080 gets 0.675 and becomes 648 by 1080. If the display can't be measured, the size stays as
// asked.
Size fittedToDisplay(Size size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const float scale =
        std::min({1.0f, static_cast<float>(room.w) / size.width, static_cast<float>(room.h) / size.height});
    return {size.width * scale, size.height * scale};
}

Size measured(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint, as the headless setup does, is no fallback.
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

Window::Window(const WindowSetup& setup) {
    // Has to come before the video part starts, which is when SDL picks its driver. The override
    // priority also beats the environment variable.
    if (setup.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    if (fellBackOnNoDisplay()) {
        // SDL itself started without an error here, so the reason that the message will quote is
        // set by hand.
        SDL_SetError("neither X11 nor Wayland answers");
        fail("no display");
    }

    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();  // or a touch screen may bring up its keyboard

    // SDL reads these attributes when it makes the window and context, so they are set before
    // both.
    requestSurface(setup.bits);
    const Size size = setup.headless ? setup.size : fittedToDisplay(setup.size);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (setup.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (window_ == nullptr) fail("no OpenGL ES 2.0 window");
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) fail("no OpenGL ES 2.0 context");
    // Ties each swap to the display's refresh. A refusal is not treated as an error.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    close();
}

Size Window::size() const {
    return measured(window_, SDL_GetWindowSize);
}

Size Window::pixelSize() const {
    return measured(window_, SDL_GL_GetDrawableSize);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::showMessage(const std::string& title, const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
}

void Window::fail(const std::string& what) {
    // The reason is read before closing, since SDL calls made while closing could replace it.
    const std::string message = what + ": " + SDL_GetError();
    close();
    throw std::runtime_error(message);
}

// Also runs for a half-made window, hence the null checks. The context goes before the window it
// was made for.
void Window::close() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
