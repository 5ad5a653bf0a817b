#pragma once

#include "support/HeadlessEngine.h"

namespace game::test {

/// Points of the window at which rubbing would still plainly change the picture, found by comparing what is drawn
/// with and without the canvas. The checkpoints play no part.
std::vector<Vec2> seenDirt(HeadlessEngine& game);

}  // namespace game::test
