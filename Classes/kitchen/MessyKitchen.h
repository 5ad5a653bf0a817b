#pragma once

#include "level/View.h"

namespace game::kitchen {

/// The opening: a look at the mess, which ends by itself and earns no progress.
class MessyKitchen : public View {
public:
    explicit MessyKitchen(LevelLayer& level) : View(level) {
        level.addBackground("First_Background.png");
        level.say("THIS KITCHEN NEEDS TO BE CLEAN CAN YOU HELP ME.mp3", 4);
        ++RunningScreen;
        level.moveOnAfter(4);
    }
};

}  // namespace game::kitchen
