/*
 * Runs two tasks on one screen, the glue and then the rails, where the first task's callback
 * starts the second, and only the second leaves the way to Phase4CardView open.
 */
#include "decoration/Phase4Wallview.h"

#include "decoration/FitRails.h"
#include "decoration/GlueWall.h"
#include "decoration/Phase4CardView.h"

namespace game {

Phase4Wallview::Phase4Wallview()
    : ChainedLayer({.screenName = "Phase4Wallview",
                    .background = "Phase_4_Wall_View_Background-2.png",
                    .openingLine = "APPLY SOME GLUE .mp3"}) {
    phase_4_wall = particle_Layer;
    setTask<decoration::GlueWall>(kWallParts, [this] { render_one_completed(); });
}

void Phase4Wallview::render_one_completed() {
    setTask<decoration::FitRails>(kWallParts);
}

void Phase4Wallview::navigate() {
    handOverTo(Phase4CardView::createScene());
}

}  // namespace game
