/*
 * Matches the window's pixels against known sizes and sets the screen-class globals from the
 * result.
 */
#include "shell/ScreenClass.h"

#include "shell/Design.h"

namespace game {

void classifyScreen(Size pixels) {
    GlobalSizeX = pixels.width;
    GlobalSizeY = pixels.height;

    // The sizes below are told in landscape.
    const bool isLandscape = pixels.width > pixels.height;
    // Swapping the sides works both ways: a 750 by 1334 window is compared as 1334 by 750, while
    // the 480 by 320 phone size becomes 320 by 480 for it.
    const auto turned = [&](Size size) { return isLandscape ? size : Size{size.height, size.width}; };
    const Size screen = turned(pixels);
    const Size phone = turned({480, 320});

    // These flags are only ever raised here, so they rely on starting the run as false.
    if (screen == Size{480, 320} || screen == Size{960, 640}) isIphone = true;
    if (screen == Size{2208, 1242} || screen == Size{1334, 750}) isIphone6 = true;

    if (isIphone6 || screen == Size{568, 320} || screen == Size{1136, 640}) {
        My_ScreenSize = phone;
        if (!isLandscape) I5_Height = 44;
    } else if (screen.width == 2048 || screen.height == 1536) {
        My_ScreenSize = turned(kDesignSize);
    } else if (screen.width > 1000) {
        My_ScreenSize = isLandscape ? kDesignSize : pixels;
    } else {
        My_ScreenSize = phone;
        if (!isLandscape) isIphone = true;
    }

    isIphone5 = true;
    I5_Width = 130;
}

}  // namespace game
