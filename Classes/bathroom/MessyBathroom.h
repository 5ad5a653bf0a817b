#pragma once

#include "bathroom/MessyRoom.h"

namespace game::bathroom {

/// The opening: a look at the mess, which ends by itself.
class MessyBathroom : public View {
public:
    explicit MessyBathroom(LevelLayer& level) : View(level), room_(level, MessyRoom::Distance::FromAfar) {
        audio().playEffect("Sad Accent.mp3");
        level.say("OH NO VARERE MADE THIS ROOM SO MESSY CAN YOU HELP ME TO CLEAN IT.mp3", 5.1f);
        level.moveOnAfter(6);
    }

    void touchBegan(Vec2 point) override { room_.tap(point, level_); }

private:
    MessyRoom room_;
};

}  // namespace game::bathroom
