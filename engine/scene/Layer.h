#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Touch {
    Vec2 location;  ///< in the window's design space
};

enum class Key { Other = 0, Back = 6 };

struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// A node as large as the window, which scales about the window's centre and can listen to input.
/// The topmost listening layer is asked first, whether it is visible or not.
class Layer : public Node {
public:
    enum class Touches { Ignore, Share, Swallow };

    Layer() { fillWindow(); }

    /// A layer that swallows keeps the touches that it takes from the layers below.
    void listenToTouches(Touches touches = Touches::Share) { touches_ = touches; }
    void listenToKeys() { listensToKeys_ = true; }
    void listenToAccelerometer() { listensToAccelerometer_ = true; }

    [[nodiscard]] Touches touches() const { return touches_; }
    [[nodiscard]] bool listensToKeys() const { return listensToKeys_; }
    [[nodiscard]] bool listensToAccelerometer() const { return listensToAccelerometer_; }

    /// Where a touch lies in the layer's own space.
    [[nodiscard]] Vec2 locate(const Touch& touch) const { return fromWorld(touch.location); }

    /// Returns whether the layer takes the touch, and so gets its moves and its end.
    virtual bool onTouchesBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    /// In place of the end, when the finger lifted while input was off.
    virtual void onTouchLost() {}
    virtual void onKeyReleased(Key /*key*/) {}
    virtual void OnAcceleration(const Acceleration& /*acceleration*/) {}

private:
    Touches touches_ = Touches::Ignore;
    bool listensToKeys_ = false;
    bool listensToAccelerometer_ = false;
};

}  // namespace engine
