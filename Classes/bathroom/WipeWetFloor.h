/*
 * Declares a rubbing view that adds only a constructor to its base.
 */
#pragma once

#include "level/RubbingView.h"

namespace game::bathroom {

class WipeWetFloor : public RubbingView {
public:
    explicit WipeWetFloor(LevelLayer& level);
};

}  // namespace game::bathroom
