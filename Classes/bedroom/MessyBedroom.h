#pragma once

#include "level/Props.h"

namespace game::bedroom {

/// The opening: a look at the mess, which ends by itself. The toys answer taps meanwhile.
class MessyBedroom : public View {
public:
    explicit MessyBedroom(LevelLayer& level);

    void touchBegan(Vec2 point) override { toys_.tap(point, level_); }

private:
    Props toys_{Props::Lock::Apart};
};

}  // namespace game::bedroom
