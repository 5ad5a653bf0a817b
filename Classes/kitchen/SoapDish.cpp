/*
 * One hand holds up a dish while a soapy hand rubs it, and when the spots are covered both dish
 * and foam sink out of view. Three setups drive the same class: two plates and a cup. They share
 * one stroke built at compile time, which varies in how the hand enters, and the cup then
 * overrides its spots, contact time and exit.
 */
#include "kitchen/SoapDish.h"

namespace game::kitchen {
namespace {

constexpr Vec2 kHandHome{836, 180};
// The start is an offset from home: 180 + (-height - 180) leaves the hand one whole screen height
// below the bottom edge.
constexpr ToolEntry kRising{
    .from = {0, -kDesignSize.height - kHandHome.y}, .wait = 1.5f, .seconds = 1, .soundSeconds = {}};
// With no offset, wait or duration the hand is at home from the start. Since a plate's exit brings
// the hand back home, a view that opens this way shows it where it was left.
constexpr ToolEntry kAlreadyThere{.from = {}, .wait = 0, .seconds = 0, .soundSeconds = {}};

constexpr Vec2 kPlateSpots[]{{180, 552}, {132, 463}, {151, 338}, {222, 292}, {356, 286}, {450, 375}, {446, 500},
                             {380, 579}, {208, 517}, {184, 419}, {235, 333}, {333, 322}, {404, 379}, {407, 484},
                             {336, 550}, {252, 453}, {318, 483}, {323, 410}, {273, 396}};
constexpr Vec2 kCupSpots[]{{284, 460}, {296, 560}, {376, 586}, {466, 543}, {424, 453},
                           {360, 425}, {345, 483}, {356, 536}, {411, 548}, {302, 501}};

constexpr StrokeSetup soapingPlate(const ToolEntry& entry) {
    // Built step by step because these settings are changed on top of what handTool returns. The
    // empty lift replaces whatever it had set.
    ToolSetup hand = handTool("BassingView_Soaphand.png", kHandHome, toolRocking<3, 500>);
    hand.z = 2;
    hand.entry = entry;
    hand.lift = std::optional<Vec2>{};
    hand.furthestGrip = std::optional{Vec2{100, 240}};  // the top of its sponge
    return {.tool = hand,
            .canGoTo = [](Vec2 position) { return position.y <= 450; },  // or the arm would leave the bottom edge
            .sound = loopWhileHeld("Cleaning Sponge.mp3"),
            .trail = {"WashingBubble.plist", {-120, 200}, 3},
            .stampScale = {1, 1},
            .stampRotation = 20,
            .workingEnd = {-80, 170},
            .checkpoints = kPlateSpots,
            .exit = [](const Tool& tool) -> ActionRef { return act::moveTo(0.4f, tool.home()); },
            .secondsToNextView = 1};
}

/// The small cup would be done at a touch, so each of its spots takes some rubbing. Then the hand leaves.
constexpr StrokeSetup soapingCup() {
    StrokeSetup stroke = soapingPlate(kAlreadyThere);
    stroke.checkpoints = kCupSpots;
    // At 60 frames a second this is a little over 0.8 seconds of rubbing for each spot.
    stroke.framesOfContact = 50;
    stroke.exit = homeAndDrop;
    stroke.secondsToNextView = 2;
    return stroke;
}

}  // namespace

const SoapingSetup kFirstPlate{.hand = "BassingView_Hand_1.png",
                               .stroke = soapingPlate(kRising),
                               .line = "AMAZING NOW IT'S TIME TO WASH IT .mp3",
                               .lineSeconds = 3.41f};

const SoapingSetup kSecondPlate{.hand = "BassingView_Hand_2.png",
                                .stroke = soapingPlate(kAlreadyThere),
                                .line = "RUB IT WELL .mp3",
                                .lineSeconds = 1.3f};

const SoapingSetup kCup{.hand = "BassingView_Hand_3.png",
                        .foam = kCupFoam,
                        .foamPlace = {372, 505},
                        .foamScale = 2,
                        .stroke = soapingCup(),
                        .line = "1 MORE .mp3",
                        .lineSeconds = 1.3f};

SoapDish::SoapDish(LevelLayer& level, const SoapingSetup& setup) : StrokeView(level) {
    auto* background = level.addBackground(kSink);
    hand_ = level.addPicture(setup.hand, {293, 262}, 1);
    foam_ = level.addPicture(setup.foam, setup.foamPlace, 1);
    foam_->setScale(setup.foamScale);

    // There may be no running scene yet, and then nothing is logged.
    if (const Scene* scene = director().runningScene()) logDebug("getScale====%f", scene->scale().y);
    rubAway({background, hand_}, setup.stroke);
    // Has to follow rubAway, which receives the setup that describes the tool.
    tool().sprite().setScale(0.7f);
    level.say(setup.line, setup.lineSeconds, kLineDelay);
}

void SoapDish::complete() {
    StrokeView::complete();
    // Both move by the same distance, so the foam stays on the dish. The drop takes 1 second,
    // which fits within the wait before the next view in each of the setups.
    for (Sprite* picture : {hand_, foam_}) picture->run(act::moveBy(1, {0, -kDesignSize.height}));
}

}  // namespace game::kitchen
