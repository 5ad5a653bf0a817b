#include "kitchen/ScrapeTiles.h"

#include "kitchen/WallRepair.h"

namespace game::kitchen {
namespace {

constexpr Vec2 kDamage[]{{266, 560}, {342, 563}, {424, 561}, {436, 492},
                         {315, 144}, {349, 195}, {377, 148}, {430, 169}};

constexpr StrokeSetup kScraping{.tool = wallTool("SecondView_Object3.png", toolRocking<10, 2000>),
                                .sound = loopWhileHeld("Plaster Spread.mp3"),
                                .trail = {"CementTiles.plist", {-100, -100}},
                                .stampScale = {0.6f, 0.6f},
                                .stampRotation = -40,
                                .workingEnd = {-100, -100},
                                .checkpoints = kDamage,
                                .order = CoverageRule::Order::InTurn,
                                .exit = flyOff};

void wobble(Sprite& shard) {
    shard.run(act::forever(
        act::spawn(swell(0.2f, {1.15f, 1.15f}), act::sequence(act::rotateTo(0.2f, -14), act::rotateTo(0.2f, 14)))));
}

void fall(Sprite& shard) {
    shard.stopAllActions();
    shard.run(act::sequence(
        act::spawn(act::jumpBy(0.5f, {-30, -160}, 70), act::rotateBy(0.5f, -160), act::fadeOut(0.5f)), act::hide()));
}

}  // namespace

ScrapeTiles::ScrapeTiles(LevelLayer& level)
    : StrokeView(level), scraping_(level, {"Broken Tile Remove.mp3", ToolSoundSetup::Playing::CutAtCooldown, 1.2f}) {
    auto* background = level.addBackground(kWall);
    auto* brokenWall = level.addPicture("SecondView_Object2.png", {476, 343}, kBehindBackground);
    addBareWall(level, 2);
    rubAway({background, brokenWall}, kScraping);

    for (const Vec2 place : kDamage) {
        shards_.push_back(level.addPicture(format("SecondView_Shard%zu.png", shards_.size() % 2 + 1), place, 2));
    }
    wobble(*shards_.front());
    level.say("LET'S FIX THE WALL .mp3", 1.72f, kLineDelay);
}

void ScrapeTiles::onCounted(int checkpoints) {
    const auto shard = [this](int index) -> Sprite& { return *shards_[static_cast<std::size_t>(index)]; };
    while (fallen_ < checkpoints) fall(shard(fallen_++));
    if (fallen_ < std::ssize(shards_)) wobble(shard(fallen_));
}

}  // namespace game::kitchen
