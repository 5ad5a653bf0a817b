#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/Geometry.h"

namespace desktop {

/// Makes the game's one finger of the mouse and the touch screens, and its back key of Escape.
class Controls {
public:
    /// `window` is the window's size as the mouse measures it.
    void handle(const SDL_Event& event, engine::Size window);

private:
    /// The mouse, or one fingertip on one screen.
    struct Pointer {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;

        bool operator==(const Pointer&) const = default;
    };

    static constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

    void handleButton(const SDL_MouseButtonEvent& button, engine::Size window);
    void handleTouch(const SDL_TouchFingerEvent& touch);
    void press(Pointer pointer, engine::Vec2 position);
    void move(Pointer pointer, engine::Vec2 position);
    void lift(Pointer pointer);

    std::optional<Pointer> finger_;  // the first to come down; the others don't count while it stays
};

}  // namespace desktop
