#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Image.h"

#include "support/Process.h"

namespace game::test {

/// An X server of its own, with no window manager, for one program with one window.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Size screen = {1600, 900});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The value for DISPLAY.
    [[nodiscard]] const std::string& name() const { return name_; }

    /// Waits for a window that has drawn into all its corners, and returns its size. Empty if none comes.
    Size waitForPicture();
    /// The same, for a picture of that size. Returns the size of the last one seen.
    Size waitForPicture(Size size);
    /// What the window shows now, opaque. Empty if there is no window.
    [[nodiscard]] engine::Image picture() const;
    /// The sizes of the windows opened since the last call, even those that are closed again.
    std::vector<Size> takeOpenedWindows();

    // What a window manager would do to that window

    void resizeWindow(Size size);
    void minimiseWindow();
    void restoreWindow();
    void closeWindow();
    /// Closes a window other than the one whose picture was seen, such as a message box, if one is up. Returns whether
    /// there was one.
    bool closeOtherWindow();

private:
    struct Connection;

    Process server_;
    std::string name_;
    std::unique_ptr<Connection> x_;
};

}  // namespace game::test
