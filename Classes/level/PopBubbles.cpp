/*
 * Offers each touch to the bubbles and ends the view with a burst once none is left.
 */
#include "level/PopBubbles.h"

namespace game {

PopBubbles::PopBubbles(LevelLayer& level, const PopBubblesSetup& setup)
    : View(level), bubbles_(level, plans(), setup.bubbles) {
    if (setup.addScenery != nullptr) setup.addScenery(level);
    level.say(setup.line, setup.lineSeconds);
}

void PopBubbles::touchBegan(Vec2 point) {
    // A touch that pops nothing stops here, so touches after the last bubble do not finish the
    // view again.
    if (!bubbles_.pop(point) || !bubbles_.areAllPopped()) return;
    level_.burst(kDesignCentre);
    level_.finishView(1);
}

}  // namespace game
