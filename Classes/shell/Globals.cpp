/*
 * Resets the globals by expanding their shared list into assignments.
 */
#include "shell/Globals.h"

namespace game {

void resetGlobals() {
#define GAME_RESET_GLOBAL(type, name, initial) name = initial;
    GAME_GLOBALS(GAME_RESET_GLOBAL)
#undef GAME_RESET_GLOBAL
}

}  // namespace game
