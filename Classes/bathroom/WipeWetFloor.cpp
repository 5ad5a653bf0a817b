/*
 * Sets up the wet floor for wiping: the constructor adds the dry room and passes the water's
 * picture to rubAway with the settings in kWiping, and the rubbing itself is left to RubbingView.
 */
#include "bathroom/WipeWetFloor.h"

#include "bathroom/Mopping.h"

namespace game::bathroom {
namespace {

// The checkpoints run in 7 columns from x 70 to 910 and 4 rows from y 250 down to 70, so they
// spread over the whole floor.
const RubbingSetup kWiping{.tool = {.picture = "Phs1_BasinView_Cleaner.png",
                                    .home = {890, 450},
                                    .idle = toolPulse,
                                    .idling = ToolSetup::Idling::ExceptInHand},
                           .sound = kSweep,
                           .stamp = kMopHead,
                           .workingEnd = {0, -370},
                           .checkpoints = {{.first = {70, 250}, .step = {140, -60}, .columns = 7, .rows = 4}},
                           .guide = kFloorGuide,
                           .burst = {512, 250}};

}  // namespace

WipeWetFloor::WipeWetFloor(LevelLayer& level) : RubbingView(level) {
    level.addBackground("Phs1_BasinView_Bg.png");
    level.addNarrowed("Phs1_BasinView_Object1.png", {512, 455}, 5);
    rubAway({level.addNarrowed("Phs1_BasinView_Water.png", {475, 220}, kBehindBackground)}, kWiping);
    level.say("WIPE THE WET FLOOR .mp3", 1.67f);
}

}  // namespace game::bathroom
