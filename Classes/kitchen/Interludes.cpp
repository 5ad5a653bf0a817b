/*
 * Defines two setups for the bubble-popping view, which share the scenery of a wall and a cheering
 * girl and differ in her shadow, the things that drift and the spoken line. The scenery is given
 * as a function, to be run on the level that is being built.
 */
#include "kitchen/Interludes.h"

#include "kitchen/Scenery.h"
#include "level/Girl.h"
#include "toolkit/TimedActions.h"

namespace game::kitchen {
namespace {

void addCheering(LevelLayer& level, bool withShadow) {
    constexpr float kDelay = 0.7f;
    auto* wall = addWideBackground(level, kWall);
    // Held back by the same 0.7 s that the girl is given.
    wall->run(act::sequence(act::delay(kDelay), SoundAction::create("ending particle.mp3", 2.61f)));
    addCheeringGirl(level, kDelay, withShadow);
}

constexpr BubbleSetup kBubbles{
    .drift = {.area = {0, 0, 1024, 786}, .leastSeconds = 0, .mostSeconds = 0, .secondsPerUnit = 0.008f, .rest = 0},
    .cheers = {BubbleSetup::Cheer::Praise, BubbleSetup::Cheer::Praise},
    .lock = 0.4f};

// Starts as a copy of kBubbles, so a change to the drift, cheers or lock there reaches the dishes
// too.
constexpr BubbleSetup kDishes = [] {
    BubbleSetup dishes = kBubbles;
    dishes.kind = "Dish_Poping_%d";
    dishes.variants = 5;
    dishes.startArea = {0, 0, 1024, 784};
    return dishes;
}();

}  // namespace

const PopBubblesSetup kSoapBubbles{.addScenery = [](LevelLayer& level) { addCheering(level, true); },
                                   .bubbles = kBubbles,
                                   .line = "YOU DID AN AMAZING JOB NOW POP THE BUBBLES .mp3",
                                   .lineSeconds = 4.27f};

const PopBubblesSetup kFlyingDishes{.addScenery = [](LevelLayer& level) { addCheering(level, false); },
                                    .bubbles = kDishes,
                                    .line = "it's time to collect the plates.mp3",
                                    .lineSeconds = 2.08f};

}  // namespace game::kitchen
