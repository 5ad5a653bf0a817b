#pragma once

#include "level/DecorateRoom.h"

namespace game::kitchen {

/// What the clean kitchen's window is decorated with.
extern const DecorationSetup kDecorating;

}  // namespace game::kitchen
