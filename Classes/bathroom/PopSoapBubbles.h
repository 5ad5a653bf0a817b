#pragma once

#include "level/PopBubbles.h"
#include "level/Props.h"

namespace game::bathroom {

/// Bubbles rise from the soapy dog.
class PopSoapBubbles : public PopBubbles {
public:
    explicit PopSoapBubbles(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    Props props_;
};

}  // namespace game::bathroom
