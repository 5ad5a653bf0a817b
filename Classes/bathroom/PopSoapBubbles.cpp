/*
 * Shows the soapy dog in the bath as scenery for the bubbles, and passes touches on to the props
 * as well.
 */
#include "bathroom/PopSoapBubbles.h"

#include "bathroom/Bath.h"

namespace game::bathroom {
namespace {

void addSoapyDog(LevelLayer& level) {
    addBathBack(level);
    addStillDog(level);
    addSettledFoam(level, 0);
    addBathFront(level, 4);
}

constexpr PopBubblesSetup kOverTheBath{
    .addScenery = addSoapyDog, .line = "IT'S TIME TO POP THE BUBLES .mp3", .lineSeconds = 2.3f};

}  // namespace

// The base class is constructed before props_, so the props join the level last.
PopSoapBubbles::PopSoapBubbles(LevelLayer& level) : PopBubbles(level, kOverTheBath), props_(addBathProps(level, 4)) {}

void PopSoapBubbles::touchBegan(Vec2 point) {
    PopBubbles::touchBegan(point);
    props_.tap(point, level_);
}

}  // namespace game::bathroom
