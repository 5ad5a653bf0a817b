#pragma once

#include "level/DecorateRoom.h"

namespace game::bathroom {

/// What the clean bathroom is decorated with.
extern const DecorationSetup kDecorating;

}  // namespace game::bathroom
