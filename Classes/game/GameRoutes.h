#pragma once

#include "shell/Routes.h"

namespace game {

/// The routes between the game's real screens.
Routes gameRoutes();

}  // namespace game
