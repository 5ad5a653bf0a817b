#pragma once

#include "platform_ext/Prelude.h"
#include "toolkit/Sounds.h"

namespace game {

/// Answers a button that leads out of a level: the view falls silent, and nothing that it had planned happens.
inline void haltView(Node& view) {
    view.stopAllActions();
    view.unscheduleAll();
    audio().stopAllEffects();
    TapSound();
}

}  // namespace game
