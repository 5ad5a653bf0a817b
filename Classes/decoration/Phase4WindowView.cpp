/*
 * Shows the window screen with the hanging of the curtains as its one task, narrows the layer for
 * wide screens, and returns to the girl's interlude when navigated.
 */
#include "decoration/Phase4WindowView.h"

#include "decoration/HangCurtains.h"
#include "decoration/Phase4_Char_View.h"
#include "level/Motions.h"

namespace game {

Phase4WindowView::Phase4WindowView()
    : ChainedLayer({.screenName = "Phase4WindowView",
                    .background = "Phase_4_Wall_View_Window-background.png",
                    .openingLine = "NOW PLACE THE CURTAINS .mp3"}) {
    phase_4_window = particle_Layer;
    setTask<decoration::HangCurtains>(kWindowCurtains);
    narrowLayer(*this, *background, kWideBackdropScale);
}

void Phase4WindowView::navigate() {
    handOverTo(Phase4_Char_View::createScene());
}

}  // namespace game
