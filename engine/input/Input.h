#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// Takes one finger, the keys and the accelerometer from the host, and hands them to the running scene's layers.
class Input {
public:
    // From the host. Positions are fractions of the window, from its top left.

    void fingerDown(Vec2 position) { events_.push_back({Kind::Down, position}); }
    void fingerMoved(Vec2 position);
    /// Also for a cancelled touch and for lost focus.
    void fingerUp() { events_.push_back({Kind::Up}); }
    void keyReleased(Key key) { events_.push_back({Kind::Key, {}, key}); }
    void accelerated(const Acceleration& acceleration) { acceleration_ = acceleration; }

    /// The input lock. While it is off, and while the scene changes, nothing is dispatched.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return isEnabled_; }
    /// Whether a touch made now would arrive.
    [[nodiscard]] bool isOpen() const;

    // For the engine

    /// Hands on the events of one frame, with one move at most.
    void dispatch();
    /// Ends the touch as if the finger had lifted.
    void releaseTouch();
    /// Ends the touch without a release.
    void forgetTouch();

private:
    enum class Kind { Down, Move, Up, Key };
    struct Event {
        Kind kind;
        Vec2 position;
        Key key = Key::Other;
    };

    void begin(const Touch& touch);
    void move(const Touch& touch);
    /// Calls the function with the running scene's layers, topmost first, until it returns true or input closes.
    template <class Function>
    void askLayers(Function ask);

    std::deque<Event> events_;
    std::optional<Acceleration> acceleration_;
    Touch touch_;
    std::vector<std::weak_ptr<Layer>> holders_;  // the layers that took the touch
    bool isEnabled_ = true;
};

}  // namespace engine
