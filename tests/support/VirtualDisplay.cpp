/*
 * Runs an X server of its own as a child process and talks to it through Xlib, so that a test can
 * look at a program's window and do to it what a window manager would. The constructor starts the
 * server, learns its display number and opens the one connection that the other methods share.
 * Both waits poll findPicture, which also records the topmost window. picture, resizeWindow,
 * minimiseWindow, restoreWindow and closeWindow act on that recorded window, so a wait has to come
 * before them.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sstream>

namespace game::test {

// The constructor opens the display and the destructor of VirtualDisplay closes it. The window
// stays 0 until findPicture has seen one, and each further look replaces it.
struct VirtualDisplay::Connection {
    Display* display;
    ::Window window = 0;

    /// The size of the topmost window if its corners are drawn.
    Size findPicture() {
        ::Window root = DefaultRootWindow(display);
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, root, &root, &parent, &children, &count);
        // XQueryTree lists the children from bottom to top, so the last one is the topmost.
        window = count > 0 ? children[count - 1] : 0;
        XFree(children);

        XWindowAttributes frame{};
        if (window == 0 || XGetWindowAttributes(display, window, &frame) == 0) return {};
        // For a window of 800 by 600 this looks at (0, 0), (0, 599), (799, 0) and (799, 599). One
        // black corner means that the picture is not complete yet.
        for (const int x : {0, frame.width - 1}) {
            for (const int y : {0, frame.height - 1}) {
                if (!isDrawn(x, y)) return {};
            }
        }
        return {static_cast<float>(frame.width), static_cast<float>(frame.height)};
    }

    [[nodiscard]] bool isDrawn(int x, int y) const {
        XImage* image = XGetImage(display, window, x, y, 1, 1, 0xffffff, ZPixmap);
        // A window that is not viewable gives no image, which counts as not drawn.
        if (image == nullptr) return false;
        const bool isBlack = XGetPixel(image, 0, 0) == 0;
        XDestroyImage(image);
        return !isBlack;
    }
};

VirtualDisplay::VirtualDisplay(Size screen)
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               format("%gx%gx24", screen.width, screen.height)}) {
    // The server picks a free number, and says it when it is ready.
    eventually([&] {
        std::istringstream said(server_.output());
        // A line that ends with the output instead of a line break is not good(), so a number that
        // has arrived by half is left for the next look.
        for (std::string line; std::getline(said, line).good();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) name_ = ":" + line;
        }
        return !name_.empty();
    });
    // An empty name is not passed on, because Xlib can take the DISPLAY of the environment
    // instead.
    Display* display = name_.empty() ? nullptr : XOpenDisplay(name_.c_str());
    if (display == nullptr) throw std::runtime_error("Xvfb does not start: " + server_.output());
    x_ = std::make_unique<Connection>(Connection{display});
    // Looking at a window that is not up yet is no fault.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Each request now waits for the server to handle it, so the methods below need no flush.
    XSynchronize(display, True);
    // This brings the CreateNotify events that takeOpenedWindows collects.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
}

VirtualDisplay::~VirtualDisplay() {
    XCloseDisplay(x_->display);
}

Size VirtualDisplay::waitForPicture() {
    Size size;
    eventually([&] { return (size = x_->findPicture()) != Size{}; });
    return size;
}

Size VirtualDisplay::waitForPicture(Size size) {
    Size seen;
    eventually([&] { return (seen = x_->findPicture()) == size; });
    return seen;
}

engine::Image VirtualDisplay::picture() const {
    XWindowAttributes frame{};
    if (x_->window == 0 || XGetWindowAttributes(x_->display, x_->window, &frame) == 0) return {0, 0};
    XImage* image = XGetImage(x_->display, x_->window, 0, 0, static_cast<unsigned>(frame.width),
                              static_cast<unsigned>(frame.height), 0xffffff, ZPixmap);
    if (image == nullptr) return {0, 0};
    engine::Image seen(frame.width, frame.height);
    auto pixel = seen.pixels.begin();
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // The pixel is 0xRRGGBB and each cast keeps the low eight bits: 0x804020 gives 128, 64
            // and 32.
            const unsigned long rgb = XGetPixel(image, x, y);
            *pixel++ = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                        static_cast<std::uint8_t>(rgb), 255};
        }
    }
    XDestroyImage(image);
    return seen;
}

std::vector<Size> VirtualDisplay::takeOpenedWindows() {
    std::vector<Size> opened;
    // XNextEvent blocks on an empty queue, hence the look at XPending first. Events of other kinds
    // are dropped here.
    while (XPending(x_->display) > 0) {
        XEvent event;
        XNextEvent(x_->display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(x_->display)) {
            opened.push_back(
                {static_cast<float>(event.xcreatewindow.width), static_cast<float>(event.xcreatewindow.height)});
        }
    }
    return opened;
}

void VirtualDisplay::resizeWindow(Size size) {
    XMoveResizeWindow(x_->display, x_->window, 0, 0, static_cast<unsigned>(size.width),
                      static_cast<unsigned>(size.height));
}

void VirtualDisplay::minimiseWindow() {
    XUnmapWindow(x_->display, x_->window);
}

void VirtualDisplay::restoreWindow() {
    XMapWindow(x_->display, x_->window);
}

namespace {

// Asks by message, as the close button of a window manager does, and leaves the closing to the
// program.
void askToClose(Display* display, ::Window window) {
    const auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = atom("WM_PROTOCOLS"),
                             .format = 32,
                             .data = {.l = {static_cast<long>(atom("WM_DELETE_WINDOW"))}}}};
    XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

void VirtualDisplay::closeWindow() {
    askToClose(x_->display, x_->window);
}

bool VirtualDisplay::closeOtherWindow() {
    ::Window other = 0;
    ::Window root = DefaultRootWindow(x_->display);
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(x_->display, root, &root, &parent, &children, &count);
    // The walk goes from bottom to top, so of several other viewable windows the topmost is asked
    // to close.
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (children[i] != x_->window && XGetWindowAttributes(x_->display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            other = children[i];
        }
    }
    XFree(children);
    if (other != 0) askToClose(x_->display, other);
    return other != 0;
}

}  // namespace game::test
