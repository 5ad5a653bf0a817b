#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// A layer that, once it listens to touches, logs where the finger lifts: an aid for laying out a screen.
class TouchProbe : public Layer {
public:
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override { touch_Location = locate(touch); }
    void onTouchesEnded(const Touch& touch) override;

    /// The latest touch, in the layer's own space.
    Vec2 touch_Location;

protected:
    virtual void logTouch() const;
};

}  // namespace game
