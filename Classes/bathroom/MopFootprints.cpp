/*
 * Sets up the mopping of the footprints in the closer room. The room is a member built before the
 * constructor's body, so its footprints exist when rubAway takes them.
 */
#include "bathroom/MopFootprints.h"

#include "bathroom/Mopping.h"

namespace game::bathroom {
namespace {

const RubbingSetup kMopping{.tool = {.picture = "Phs1_FootPrint_Cleaning_Cleaner.png",
                                     .home = {890, 400},
                                     .idle = toolPulse,
                                     .idling = ToolSetup::Idling::ExceptInHand,
                                     .reach = kBelowButtons},
                            .sound = kSweep,
                            .stamp = kMopHead,
                            .workingEnd = {0, -270},
                            .checkpoints = {{.first = {530, 400}, .step = {80, -60}, .columns = 4, .rows = 7}},
                            .guide = kFloorGuide,
                            .burst = {512, 250}};

}  // namespace

MopFootprints::MopFootprints(LevelLayer& level) : RubbingView(level), room_(level, MessyRoom::Distance::Closer) {
    rubAway({room_.footprints()}, kMopping);
    level.say("CLEAN THE FLOOR.mp3", 1.49f);
}

void MopFootprints::touchBegan(Vec2 point) {
    // The tool gets the touch first, so that a prop tapped with it already finds the level holding
    // something and does not lock input.
    RubbingView::touchBegan(point);
    room_.tap(point, level_);
}

}  // namespace game::bathroom
