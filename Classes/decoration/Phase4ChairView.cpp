/*
 * Shows the armchair screen with painting as its single task, and goes on to the making of the
 * curtain when navigated.
 */
#include "decoration/Phase4ChairView.h"

#include "decoration/PaintChair.h"
#include "decoration/Phase4_certain_view.h"

namespace game {

Phase4ChairView::Phase4ChairView()
    : ChainedLayer({.screenName = "Phase4ChairView", .background = "Phase_4_Wall_View_Background-2.png"}) {
    pahse_4_chair = particle_Layer;
    setTask<decoration::PaintChair>(kChairPainting);
}

void Phase4ChairView::navigate() {
    handOverTo(Phase4_certain_view::createScene());
}

}  // namespace game
