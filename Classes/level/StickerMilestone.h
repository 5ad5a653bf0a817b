#pragma once

#include "level/Progress_bar.h"

namespace game {

/// The reward rule that every view applies when it opens. Each multiple of 20 in the progress earns a sticker, once,
/// and brings up the sticker wall over the level. A full bar starts again from 0.
void StickerMilestone(Progress_bar& progress);

}  // namespace game
