/*
 * Three views mend a wall: scraping off broken tiles, spreading glue and laying new tiles. The
 * first two hand their pictures and a constant stroke setup to rubAway, and the tool then has to
 * cover a list of checkpoints. Scraping takes its checkpoints in turn and keeps a row of shards in
 * step with the count. Laying tiles is a carrying task, where each open gap accepts one tile and
 * is then struck off.
 */
#include "kitchen/RepairWall.h"

#include "level/Guides.h"

namespace game::kitchen {
namespace {

constexpr Vec2 kToolHome{868, 580};
constexpr Vec2 kByTheHandle{0.8f, 0.8f};

// Arcs up and ends at y -300, below the bottom edge.
ActionRef flyOff(const Tool& /*tool*/) {
    return act::jumpTo(2, {512, -300}, 200);
}

ActionRef squeezing(const Node& /*tool*/) {
    return act::forever(act::scaleTo(0.3f, {1.05f, 0.95f}), act::scaleTo(1, 1));
}

// The order matters twice: the spots are scraped in this order, and shard n sticks to spot n, so
// the number of spots done is also the index of the next shard.
constexpr Vec2 kDamage[]{{266, 560}, {342, 563}, {424, 561}, {436, 492},
                         {315, 144}, {349, 195}, {377, 148}, {430, 169}};

// The trail's offset equals the working end, so the crumbs come from where the tool scrapes.
constexpr StrokeSetup kScraping{
    .tool = handTool("SecondView_Object3.png", kToolHome, toolRocking<10, 2000>, kByTheHandle),
    .sound = loopWhileHeld("Plaster Spread.mp3"),
    .trail = {"CementTiles.plist", {-100, -100}},
    .stampScale = {0.6f, 0.6f},
    .stampRotation = -40,
    .workingEnd = {-100, -100},
    .checkpoints = kDamage,
    .order = CoverageRule::Order::InTurn,
    .exit = flyOff};

constexpr Vec2 kGlueTrack[]{{289, 514}, {350, 512}, {396, 487}, {342, 467}, {320, 431}, {378, 428},
                            {439, 413}, {411, 369}, {327, 349}, {372, 314}, {449, 322}, {445, 263},
                            {346, 253}, {348, 197}, {452, 182}, {527, 179}, {629, 160}, {682, 242},
                            {615, 315}, {560, 233}, {510, 276}, {504, 315}};

constexpr StrokeSetup kGluing{.tool = handTool("SecondView_Glue.png", kToolHome, squeezing, kByTheHandle),
                              .sound = loopWhileHeld("Glue Rub.mp3"),
                              .trail = {"GlueParticle.plist", {-270, -100}, 2},
                              .stampScale = {0.3f, 0.3f},
                              .stampRotation = -20,
                              .workingEnd = {-270, -100},
                              .checkpoints = kGlueTrack,
                              .exit = flyOff};

Sprite* addBareWall(LevelLayer& level, int z) {
    return level.addPicture("SecondView_Object1.png", {478, 351}, z);
}

void addGlue(LevelLayer& level) {
    level.addPicture("SecondView_Liquid.png", {484, 335}, 2);
}

void wobble(Sprite& shard) {
    shard.run(act::forever(
        act::spawn(swell(0.2f, {1.15f, 1.15f}), act::sequence(act::rotateTo(0.2f, -14), act::rotateTo(0.2f, 14)))));
}

// The wobble repeats forever and also turns the shard, so it has to stop before the fall can turn
// it.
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
        // The size before the push picks the picture, so shards alternate between 1 and 2: size 0
        // gives 1, size 1 gives 2, size 2 gives 1 again.
        shards_.push_back(level.addPicture(format("SecondView_Shard%zu.png", shards_.size() % 2 + 1), place, 2));
    }
    // onCounted only starts the wobble of a later shard, so the first one is started here.
    wobble(*shards_.front());
    level.say("LET'S FIX THE WALL .mp3", 1.72f, kLineDelay);
}

// Takes the total done so far, not the increase, and catches up if several spots were counted at
// once. With 2 fallen and a total of 4, shards 2 and 3 fall and shard 4 wobbles. At the full count
// no shard is left to wobble. The total must not exceed the number of shards.
void ScrapeTiles::onCounted(int checkpoints) {
    const auto shard = [this](int index) -> Sprite& { return *shards_[static_cast<std::size_t>(index)]; };
    while (fallen_ < checkpoints) fall(shard(fallen_++));
    if (fallen_ < std::ssize(shards_)) wobble(shard(fallen_));
}

SpreadGlue::SpreadGlue(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kWall);
    auto* bareWall = addBareWall(level, 1);
    addGlue(level);
    rubAway({background, bareWall}, kGluing);

    Sprite& gun = tool().sprite();
    // As a child of the gun the trigger moves with it, and z -1 draws it behind the gun. The
    // anchor at its top middle makes that point the hinge.
    auto* trigger = gun.addChild(make<Sprite>("SecondView_Glue_Handle.png"), -1);
    trigger->setAnchor({0.5f, 1});
    trigger->setPosition({gun.size().width / 1.32f, gun.size().height / 1.5f});
    trigger->run(act::forever(act::rotateBy(0.3f, -20), act::rotateBy(1, 20)));
    level.say("NOW APPLY SOME GLUE.mp3", 2.08f, kLineDelay);
}

LayTiles::LayTiles(LevelLayer& level) : CarryView(level, {.heldZ = 3, .secondsToNextView = 2}) {
    level.addBackground(kWall);
    addBareWall(level, 1);
    addGlue(level);

    // The home is given apart from the start, because the tile is still at its starting point when
    // it is added and slides in only a second later.
    const auto addTile = [&](Vec2 from, Vec2 home) {
        auto* tile = level.addPicture("Tiles.png", from, 2);
        tile->run(act::sequence(act::delay(1), act::moveTo(0.5f, home)));
        pieces().add(tile, home);
    };
    addTile({592, 1200}, {592, 618});
    addTile({1500, 464}, {849, 464});
    addTile({1500, 234}, {865, 234});

    // The corner is the lower left of a square 200 wide. From {262, 365} it reaches {462, 565}, so
    // its centre is {362, 465}, where the tile comes to rest. The three squares don't overlap, so
    // a tile can match only one.
    const auto addGap = [&](Vec2 corner, Vec2 tilePlace, Vec2 markerPlace) {
        gaps_.push_back({{corner.x, corner.y, 200, 200}, tilePlace, addTargetMarker(level, 2)});
        gaps_.back().marker->setPosition(markerPlace);
    };
    addGap({262, 365}, {362, 465}, {366, 462});
    addGap({262, 137}, {362, 237}, {366, 243});
    addGap({490, 137}, {590, 236}, {598, 243});
    level.say("WELL DONE NOW PLACE THE TILES .mp3", 3.52f, kLineDelay);
}

bool LayTiles::land(const Piece& tile, Vec2 /*finger*/) {
    const auto gap =
        std::ranges::find_if(gaps_, [&](const Gap& each) { return each.catchment.contains(tile.sprite->position()); });
    if (gap == gaps_.end()) return false;
    tile.sprite->run(act::moveTo(0.2f, gap->tilePlace));
    park(gap->marker);
    // A filled gap is removed so that it can't take a second tile. This comes last because erasing
    // makes the iterator invalid.
    gaps_.erase(gap);
    audio().playEffect("New Tile Put.mp3");
    return true;
}

}  // namespace game::kitchen
