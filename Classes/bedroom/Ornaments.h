#pragma once

#include "level/DecorateRoom.h"

namespace game::bedroom {

/// What the tidy bedroom is decorated with.
extern const DecorationSetup kDecorating;

}  // namespace game::bedroom
