/*
 * Runs the kitchen level as a numbered list of views, one for each layer. The constructor builds
 * the view that RunningScreen names; finishing it adds 1 to that number, and Navigation then
 * replaces the scene with a new layer, which reads the number again. RunningScreen therefore has
 * to be raised before Navigation is called.
 */
#include "kitchen/Phase3.h"

#include "kitchen/Interludes.h"
#include "kitchen/LayTiles.h"
#include "kitchen/MessyKitchen.h"
#include "kitchen/Ornaments.h"
#include "kitchen/PaintFlower.h"
#include "kitchen/PlaceFlowerPot.h"
#include "kitchen/PutAway.h"
#include "kitchen/RinseDishes.h"
#include "kitchen/ScrapeTiles.h"
#include "kitchen/SoapDish.h"
#include "kitchen/SpongeTable.h"
#include "kitchen/SprayTable.h"
#include "kitchen/SpreadGlue.h"
#include "kitchen/ThrowWaste.h"
#include "kitchen/VacuumFloor.h"
#include "platform_ext/ScaledScenes.h"
#include "shell/Routes.h"

namespace game {
namespace {

using namespace kitchen;

constexpr FrameSetup kFrame{.level = kKitchen,
                            .screenName = "Phase3",
                            .tapSound = "Other button.mp3",
                            .hidesMoreButton = true,
                            .particleZ = 10,
                            .backKeyDelay = 1,
                            .entryLock = std::nullopt};

// The order here is the order of play. Views are numbered from 1, so SoapDish with kSecondPlate,
// at index 14, is view 15. Adding, removing or moving an entry shifts the numbers that
// comesWithoutFade and isPopping test, and those must be changed with it.
constexpr std::array<ViewMaker, 19> kViews{
    makeView<MessyKitchen>,
    makeView<ScrapeTiles>,
    makeView<SpreadGlue>,
    makeView<LayTiles>,
    makeView<ThrowWaste>,
    makeView<VacuumFloor>,
    makeView<PaintFlower>,
    makeView<PutAway, kOntoTheTray>,
    makeView<SprayTable>,
    makeView<PopBubbles, kSoapBubbles>,
    makeView<SpongeTable>,
    makeView<PlaceFlowerPot>,
    makeView<PutAway, kIntoTheSink>,
    makeView<SoapDish, kFirstPlate>,
    makeView<SoapDish, kSecondPlate>,
    makeView<SoapDish, kCup>,
    makeView<RinseDishes>,
    makeView<PopBubbles, kFlyingDishes>,
    makeView<DecorateRoom, kDecorating>,
};

/// The second plate and the cup follow the first plate before the same sink, as if in one view.
bool comesWithoutFade(int view) {
    return view == 15 || view == 16;
}

/// After the last pop input comes back with the pop's own lock, as after every other: the next view is not far off.
bool isPopping(int view) {
    return view == 10 || view == 18;
}

}  // namespace

Phase3::Phase3() : LevelLayer(kFrame) {
    logDebug("Running Scene::%d", RunningScreen);
    buildView(kViews, RunningScreen);
}

void Phase3::Navigation() {
    // RunningScreen already names the view being brought in, so this asks about the next view and
    // not the finished one.
    if (comesWithoutFade(RunningScreen)) {
        replaceSceneScaled(createScene());
    } else {
        fadeTo(createScene(), 0.5f);
    }
}

void Phase3::PlayAppreciation() const {
    if (runningActions() == 0) appreciation_Vocal();
}

void Phase3::onViewFinished() {
    // Asks about the view that has just finished, unlike the test in Navigation.
    if (!isPopping(viewNumber())) lockInputForGood();
    ++RunningScreen;
    PlayAppreciation();
}

}  // namespace game
