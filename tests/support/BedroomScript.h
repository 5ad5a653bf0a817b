#pragma once

#include "support/Player.h"

namespace game::test {

constexpr SeenTool kDryer{"Phs2_BedView_Dryer.png", {-700, -100}, {-520, 40}};

/// Where the finger lets go of a toy.
constexpr Vec2 kOverTheToyBox{728, 200};

}  // namespace game::test
