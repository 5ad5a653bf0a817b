/*
 * A glue gun is led over a bare wall until every checkpoint of its track is covered, and then it
 * flies off. The constructor stacks wall and glue, starts the stroke with rubAway and only then
 * dresses the gun with a moving trigger, because the tool comes from the stroke's setup.
 */
#include "kitchen/SpreadGlue.h"

#include "kitchen/WallRepair.h"

namespace game::kitchen {
namespace {

// Quickly 5 percent wider and flatter, then slowly back to normal size, over and over.
ActionRef squeezing(const Node& /*tool*/) {
    return act::forever(act::scaleTo(0.3f, {1.05f, 0.95f}), act::scaleTo(1, 1));
}

constexpr Vec2 kGlueTrack[]{{289, 514}, {350, 512}, {396, 487}, {342, 467}, {320, 431}, {378, 428},
                            {439, 413}, {411, 369}, {327, 349}, {372, 314}, {449, 322}, {445, 263},
                            {346, 253}, {348, 197}, {452, 182}, {527, 179}, {629, 160}, {682, 242},
                            {615, 315}, {560, 233}, {510, 276}, {504, 315}};

// Trail and working end share one offset, so the glue comes out where the wall is being covered.
constexpr StrokeSetup kGluing{
    .tool = wallTool("SecondView_Glue.png", squeezing),
    .sound = loopWhileHeld("Glue Rub.mp3"),
    .trail = {.file = "GlueParticle.plist", .offset = {-270, -100}, .z = 2, .isParkedAtPickUp = false},
    .stampScale = {0.3f, 0.3f},
    .stampRotation = -20,
    .workingEnd = {-270, -100},
    .checkpoints = kGlueTrack,
    .exit = flyOff};

}  // namespace

SpreadGlue::SpreadGlue(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kWall);
    auto* bareWall = addBareWall(level, 1);
    addGlue(level);
    rubAway({background, bareWall}, kGluing);

    Sprite& gun = tool().sprite();
    auto* trigger = gun.addChild(make<Sprite>("SecondView_Glue_Handle.png"), -1);
    trigger->setAnchor({0.5f, 1});
    trigger->setPosition({gun.size().width / 1.32f, gun.size().height / 1.5f});
    // A quick pull and a slow release of the same 20 degrees, so the trigger returns to its start
    // each time.
    trigger->run(act::forever(act::rotateBy(0.3f, -20), act::rotateBy(1, 20)));
    level.say("NOW APPLY SOME GLUE.mp3", 2.08f, kLineDelay);
}

}  // namespace game::kitchen
