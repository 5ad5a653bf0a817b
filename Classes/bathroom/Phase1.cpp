/*
 * Lists the bathroom's eighteen views in playing order and builds one of them for each layer.
 * Going on means creating a new scene with a new Phase1, whose constructor raises the counter and
 * builds the view that is due.
 */
#include "bathroom/Phase1.h"

#include "bathroom/CleanToilet.h"
#include "bathroom/CleanWindow.h"
#include "bathroom/FlushToilet.h"
#include "bathroom/MessyBathroom.h"
#include "bathroom/MopFootprints.h"
#include "bathroom/Ornaments.h"
#include "bathroom/PopSoapBubbles.h"
#include "bathroom/PraiseTheDog.h"
#include "bathroom/RinseDog.h"
#include "bathroom/ShowerDog.h"
#include "bathroom/SoapDog.h"
#include "bathroom/SprayAwaySmell.h"
#include "bathroom/WipeWetFloor.h"
#include "level/Girl.h"
#include "shell/Routes.h"

namespace game {
namespace {

using namespace bathroom;
using Cheer = BubbleSetup::Cheer;

// Like kHearts, this is a constant at namespace scope because it serves as a template argument of
// makeView.
constexpr PopBubblesSetup kToiletBubbles{
    .addScenery = [](LevelLayer& level) { level.addBackground("Phs1_Toilet_ZoomView_Bg.png"); },
    .line = "IT;S TIME TO POP THE BUBBLES .mp3",
    .lineSeconds = 2.22f};

constexpr PopBubblesSetup kHearts{.addScenery = addGoodJobStage,
                                  .bubbles = {.kind = kHeartBubble, .cheers = {Cheer::Praise, Cheer::Praise}},
                                  .line = "COLLECT THE HEART BUBBLES .mp3",
                                  .lineSeconds = 1.88f};

// The order here is the order of play. The size has to be changed with the list: one entry too
// many does not compile, and one too few leaves an empty maker at the end.
constexpr std::array<ViewMaker, 18> kViews{
    makeView<MessyBathroom>, makeView<MopFootprints>,       makeView<ShowerDog>,
    makeView<SoapDog>,       makeView<PopSoapBubbles>,      makeView<RinseDog>,
    makeView<PraiseTheDog>,  makeView<SprayAwaySmell>,      makeView<PourCleaner>,
    makeView<ScrubToilet>,   makeView<FlushToilet>,         makeView<PopBubbles, kToiletBubbles>,
    makeView<SprayWindow>,   makeView<SpongeWindow>,        makeView<PolishWindow>,
    makeView<WipeWetFloor>,  makeView<PopBubbles, kHearts>, makeView<DecorateRoom, kDecorating>,
};

}  // namespace

Phase1::Phase1() : LevelLayer({.level = kBathroom, .screenName = "BathView", .hasHintOverlay = true}) {
    create_Level();
}

void Phase1::create_Level() {
    // Raised before use, so a counter of 3 builds for 4. Creating a layer is itself the step
    // forward, and a spare one would skip a view.
    buildView(kViews, ++Phase1_Level);
}

void Phase1::redirect_To_View() {
    // Silence comes first, because createScene already builds the next view, whose constructor may
    // start its own line or sound.
    fallSilent();
    fadeTo(createScene(), 0.5f);
}

}  // namespace game
