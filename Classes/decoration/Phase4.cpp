/*
 * Sets up the first decoration screen with its opening line, an extra particle overlay and the
 * wall painting as its only task, and hands over to Phase4Wallview when it is told to navigate.
 */
#include "decoration/Phase4.h"

#include "decoration/PaintWalls.h"
#include "decoration/Phase4Wallview.h"

namespace game {

Phase4::Phase4()
    : ChainedLayer({.screenName = "Phase4",
                    .background = "Phase_4_Wall_View_Background.png",
                    .openingLine = "IT'S TIME FOR WALL PAINTING.mp3",
                    .hidesMoreButton = false,
                    .hasHintOverlay = true,
                    .backKeyDelay = 2}) {
    particle_Overlay = addChild(ParticleSetup::create(), kOverlayZ);
    phase_4 = particle_Layer;
    setTask<decoration::PaintWalls>(kWallPainting);
}

void Phase4::navigate() {
    handOverTo(Phase4Wallview::createScene());
}

}  // namespace game
