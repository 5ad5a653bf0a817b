/*
 * Opens the furnishing screen, the last of the level, which therefore names no next scene.
 */
#include "decoration/Phase4Dressup.h"

#include "decoration/FurnishRoom.h"
#include "level/Motions.h"

namespace game {

Phase4Dressup::Phase4Dressup()
    : ChainedLayer({.screenName = "Phase4Dressup",
                    .background = "Phase_4_Dressup_Background.png",
                    .openingLine = "LET'S MAKE SOME DESIGNS .mp3",
                    .entryLock = 4.5f}) {
    // Marked on entry, since the furnishing never ends by itself and gives no later moment for it.
    Is_Level_Finished.at(kDecoration) = true;
    phase_4_dressup = particle_Layer;
    setTask<decoration::FurnishRoom>(kDressup);
    narrowLayer(*this, *background, kWideBackdropScale);
}

}  // namespace game
