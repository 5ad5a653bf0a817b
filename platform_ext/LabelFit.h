#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// Shrinks a label that is wider than the box to the whole font size that fits. The box's height plays no part.
void wrapText(Label& label, Size box);

}  // namespace game
