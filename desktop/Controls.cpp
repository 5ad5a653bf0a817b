/*
 * Turns SDL's mouse, touch, key and window events into the calls of a single finger and the back
 * key. Buttons and touches both become press, move and lift with a Pointer, and finger_ decides
 * which of them count: press claims it, and move and lift are dropped for any other pointer.
 */
#include "desktop/Controls.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace desktop {
namespace {

using engine::input;
using engine::Size;
using engine::Vec2;

Vec2 fractionOf(Size window, int x, int y) {
    // In a window of 1280 by 768, the point (640, 192) becomes (0.5, 0.25).
    return {static_cast<float>(x) / window.width, static_cast<float>(y) / window.height};
}

bool takesTheFingerAway(const SDL_WindowEvent& window) {
    return window.event == SDL_WINDOWEVENT_FOCUS_LOST || window.event == SDL_WINDOWEVENT_MINIMIZED;
}

}  // namespace

// SDL echoes touches as mouse events and the other way round. The echoes bear special ids, and are left out.
void Controls::handle(const SDL_Event& event, Size window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) handleButton(event.button, window);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                move(kMouse, fractionOf(window, event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) handleTouch(event.tfinger);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) input().keyReleased(engine::Key::Back);
            break;
        case SDL_WINDOWEVENT:
            // The release may never arrive once the window is out of focus. If it does, finger_ is
            // empty and lift ignores it.
            if (finger_ && takesTheFingerAway(event.window)) lift(*finger_);
            break;
        default:
            break;
    }
}

void Controls::handleButton(const SDL_MouseButtonEvent& button, Size window) {
    if (button.button != SDL_BUTTON_LEFT) return;
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        press(kMouse, fractionOf(window, button.x, button.y));
    } else {
        lift(kMouse);
    }
}

// A cancelled touch comes as a lifted finger.
void Controls::handleTouch(const SDL_TouchFingerEvent& touch) {
    const Pointer pointer{touch.touchId, touch.fingerId};
    if (touch.type == SDL_FINGERDOWN) {
        // SDL gives finger positions as fractions of the window already, so they are not divided.
        press(pointer, {touch.x, touch.y});
    } else if (touch.type == SDL_FINGERMOTION) {
        move(pointer, {touch.x, touch.y});
    } else {
        lift(pointer);
    }
}

void Controls::press(Pointer pointer, Vec2 position) {
    // A second press by the same pointer still goes through.
    if (finger_ && finger_ != pointer) return;
    finger_ = pointer;
    input().fingerDown(position);
}

void Controls::move(Pointer pointer, Vec2 position) {
    // While finger_ is empty this is false, so a mouse that merely hovers sends nothing.
    if (finger_ == pointer) input().fingerMoved(position);
}

void Controls::lift(Pointer pointer) {
    if (finger_ != pointer) return;
    finger_.reset();
    input().fingerUp();
}

}  // namespace desktop
