/*
 * Plays the bedroom level as a chain of layers, each showing one view out of an ordered table.
 * Constructing a layer advances the Phase2_Level counter and builds the view for the new value.
 * When that view is done, redirect_To_View makes a fresh layer of the same class, and with it the
 * next view. The counter outlives the layers and so carries the progress.
 */
#include "bedroom/Phase2.h"

#include "bedroom/BoxToys.h"
#include "bedroom/Chores.h"
#include "bedroom/CleanMirror.h"
#include "bedroom/DryBed.h"
#include "bedroom/MakeBed.h"
#include "bedroom/MessyBedroom.h"
#include "bedroom/OpenCurtains.h"
#include "bedroom/Ornaments.h"
#include "bedroom/SeatTeddies.h"
#include "bedroom/StowJewels.h"
#include "level/Girl.h"
#include "level/PopBubbles.h"
#include "shell/Routes.h"

namespace game {
namespace {

using namespace bedroom;

constexpr Drift kSlowDrift{.leastSeconds = 3, .mostSeconds = 5};
constexpr const char* kCollectHearts = "COLLECT THE HEART BUBBLES .mp3";

constexpr PopBubblesSetup kHeartsAroundTheGirl{.addScenery = addGoodJobStage,
                                               .bubbles = {.kind = kHeartBubble, .drift = kSlowDrift, .lock = 0.5f},
                                               .line = kCollectHearts,
                                               .lineSeconds = 1.88f};

constexpr PopBubblesSetup kHeartsAtTheWindow{.addScenery = addOpenWindow,
                                             .bubbles = {.kind = kHeartBubble, .drift = kSlowDrift},
                                             .line = kCollectHearts,
                                             .lineSeconds = 1.75f};

// The order of the entries is the order of play.
constexpr std::array<ViewMaker, 18> kViews{
    makeView<MessyBedroom>,
    makeView<BoxToys>,
    makeView<DoChore, kVacuumFloor>,
    makeView<DoChore, kFillCrack>,
    makeView<DoChore, kPaintWall>,
    makeView<DoChore, kPaintPatterns>,
    makeView<SprayShine>,
    makeView<PopBubbles, kHeartsAroundTheGirl>,
    makeView<DryBed>,
    makeView<LayPillows>,
    makeView<StandClock>,
    makeView<SeatTeddies>,
    makeView<SprayMirror>,
    makeView<SpongeMirror>,
    makeView<StowJewels>,
    makeView<OpenCurtains>,
    makeView<PopBubbles, kHeartsAtTheWindow>,
    makeView<DecorateRoom, kDecorating>,
};

}  // namespace

Phase2::Phase2() : LevelLayer({.level = kBedroom, .screenName = "Phase2", .hasHintOverlay = true}) {
    create_Level();
}

void Phase2::create_Level() {
    // The counter moves with each layer constructed, so making one without showing it would skip a
    // view.
    buildView(kViews, ++Phase2_Level);
}

void Phase2::redirect_To_View() {
    // Silence has to come first: createScene already constructs the next view, which may ask for
    // its spoken line while it is built.
    fallSilent();
    fadeTo(createScene(), 0.5f);
}

}  // namespace game
