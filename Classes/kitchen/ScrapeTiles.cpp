/*
 * A tool scrapes broken tiles off a wall, spot by spot in a fixed order. The constructor stacks
 * the pictures, gives the background and the broken wall to rubAway, and then hides the broken
 * wall's own sprite. Each drag also reports to a second sound, besides the one looped by the
 * stroke.
 */
#include "kitchen/ScrapeTiles.h"

#include "kitchen/WallRepair.h"

namespace game::kitchen {
namespace {

// The order of the entries is the order of work, since the setup asks for them in turn.
constexpr Vec2 kDamage[]{{266, 560}, {342, 563}, {424, 561}, {436, 492},
                         {315, 144}, {349, 195}, {377, 148}, {430, 169}};

constexpr StrokeSetup kScraping{
    .tool = wallTool("SecondView_Object3.png", toolRocking<10, 2000>),
    .sound = loopWhileHeld("Plaster Spread.mp3"),
    .trail = {.file = "CementTiles.plist", .offset = {-100, -100}, .isParkedAtPickUp = false},
    .stampScale = {0.6f, 0.6f},
    .stampRotation = -40,
    .workingEnd = {-100, -100},
    .checkpoints = kDamage,
    .order = CoverageRule::Order::InTurn,
    .exit = flyOff};

}  // namespace

ScrapeTiles::ScrapeTiles(LevelLayer& level)
    : StrokeView(level), scraping_(level, {"Broken Tile Remove.mp3", ToolSoundSetup::Playing::CutAtCooldown, 1.2f}) {
    auto* background = level.addBackground(kWall);
    auto* brokenWall = level.addPicture("SecondView_Object2.png", {476, 343});
    addBareWall(level, 2);
    rubAway({background, brokenWall}, kScraping);
    brokenWall->setVisible(false);
    level.say("LET'S FIX THE WALL .mp3", 1.72f, kLineDelay);
}

}  // namespace game::kitchen
