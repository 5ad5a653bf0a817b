/*
 * Describes the work on the floor and wall as data, and runs it. Each Chore pairs a function that
 * builds the scenery with the rubbing settings and the spoken line; DoChore calls the function,
 * passes the pictures it returns to rubAway, and speaks the line. The builders leave the finished
 * look in the scene and return the look to be rubbed off. SprayShine adds glitter to one such
 * chore, which is kept private here.
 */
#include "bedroom/Chores.h"

#include "bedroom/Bed.h"
#include "bedroom/Toys.h"
#include "level/Spray.h"

namespace game::bedroom {
namespace {

using Playing = ToolSoundSetup::Playing;

constexpr const char* kWall = "Phs2_BedView_Bg3.png";
constexpr const char* kPlaster = "Phs2_BedView_Wall_Crake_White_Color.png";
constexpr Vec2 kCrackPlace{520, 595};
constexpr std::array<Vec2, 3> kPatternPlaces{{{419, 512}, {625, 629}, {835, 512}}};
constexpr int kStencilZ = 5;

constexpr ToolSoundSetup kBrushing{.file = "Color Paint.mp3"};

// The scenery

std::vector<Node*> addDustyFloor(LevelLayer& level) {
    level.addBackground(kFloorCloseUp);
    // The dust is placed behind the background, so it does not show there by itself and serves as
    // the picture for rubAway.
    return {level.addNarrowed(kDust, kFloorDustPlace, kBehindBackground)};
}

std::vector<Node*> addCrackedWall(LevelLayer& level) {
    auto* wall = level.addBackground(kWall);
    auto* crack = level.addNarrowed("Phs2_BedView_Wall_Crake.png", kCrackPlace);
    // The plaster is added last and lies over the crack. The wall is returned together with the
    // crack because the picture to rub away has to cover the plaster as well.
    level.addNarrowed(kPlaster, {520, 605});
    return {wall, crack};
}

std::vector<Node*> addPlasteredWall(LevelLayer& level) {
    // Here the plaster is the old look, so it goes behind the plain wall, which is the finished
    // one.
    return {level.addBackground(kWall), level.addNarrowed(kPlaster, kCrackPlace, kBehindBackground)};
}

std::vector<Node*> addStencilledWall(LevelLayer& level) {
    auto* wall = level.addBackground(kWall);
    // Each place gets the finished pattern and, above it, a see-through stencil that shows where
    // to paint. Only the wall is returned, so the stencils are no part of what is rubbed away.
    for (const Vec2 place : kPatternPlaces) {
        level.addPicture(kWallPattern, place);
        auto* stencil = level.addPicture(kWallPattern, place, kStencilZ);
        stencil->setOpacity(150);
        // One round takes 3 seconds: the stencil rests for half a second, fades from 150 to 100 in
        // one, rests again and comes back.
        stencil->run(act::forever(act::delay(0.5f), act::fadeTo(1, 100), act::delay(0.5f), act::fadeTo(1, 150)));
    }
    return {wall};
}

std::vector<Node*> addPatternedWall(LevelLayer& level) {
    level.addBackground(kWall);
    std::vector<Node*> patterns;
    patterns.reserve(kPatternPlaces.size());
    for (const Vec2 place : kPatternPlaces) patterns.push_back(level.addPicture(kWallPattern, place));
    // The shines are added after all the patterns so that they lie on top, each 10 to the right of
    // its pattern and 30 above it. The patterns without shine are what gets rubbed away.
    for (const Vec2 place : kPatternPlaces) level.addPicture(kPatternShine, place + Vec2{10, 30});
    return patterns;
}

// The work

constexpr ToolSetup wallTool(const char* picture, float lift, float homeY = 510, float entrySeconds = 0.8f) {
    return {
        .picture = picture,
        .home = {920, homeY},
        .z = 20,
        .entry = {.from = {800, 0}, .wait = 1, .seconds = entrySeconds, .soundSeconds = std::min(entrySeconds, 0.65f)},
        .lift = Vec2{0, lift}};
}

// Shared by plastering and painting, which cover the same stretch of wall. The checkpoints reach
// from x 175 to 895 and from y 645 down to 465, so a change here alters both chores.
RubbingSetup crackWork(const ToolSetup& tool, const ToolSoundSetup& sound, Vec2 stampScale, Vec2 workingEnd) {
    return {.tool = tool,
            .sound = sound,
            .stamp = {.scale = stampScale},
            .workingEnd = workingEnd,
            .checkpoints = {{.first = {175, 645}, .step = {120, -60}, .columns = 7, .rows = 4}},
            .guide = {.at = {512, 670}, .yieldsToTool = true},
            .burst = {512, 600}};
}

RubbingSetup patternWork(const ToolSetup& tool, const ToolSoundSetup& sound, Vec2 workingEnd) {
    // Each cluster is a square of 9 points around one of kPatternPlaces. The first covers x 365 to
    // 465 and y 545 to 465, about the pattern at {419, 512}. If a pattern moves, its cluster has
    // to move with it.
    const auto cluster = [](Vec2 first) { return Grid{.first = first, .step = {50, -40}, .columns = 3, .rows = 3}; };
    return {.tool = tool,
            .sound = sound,
            .stamp = {.scale = {3, 3}},
            .workingEnd = workingEnd,
            .checkpoints = {cluster({365, 545}), cluster({575, 665}), cluster({780, 545})},
            .coverage = {.scale = 0.2f},
            .guide = {.at = {835, 562}, .untilCounted = 9},
            .burst = {580, 600}};
}

const Chore kSprayPatterns{
    .addScenery = addPatternedWall,
    .work = patternWork(wallTool("Phs2_BedView_Tool3.png", 80, 310),
                        {.file = "Sparkling Spray.mp3", .playing = Playing::WhileHeld}, {-100, 70}),
    .line = "ADD SOME SHINE TO IT .mp3",
    .lineSeconds = 1.88f};

}  // namespace

// The vacuum cleaner has its own tool settings instead of wallTool's, with no idle motion and no
// lock when it is put back. Its checkpoints cover x 40 to 760 and y 270 to 90.
const Chore kVacuumFloor{.addScenery = addDustyFloor,
                         .work = {.tool = {.picture = "Phs2_MainView_Zoom_Object9.png",
                                           .home = {970, 410},
                                           .z = 20,
                                           .entry = {.from = {800, 0}, .wait = 1, .seconds = 1},
                                           .idle = nullptr,
                                           .putBack = {.lock = std::nullopt}},
                                  .sound = {.file = "Vaccume Cleaner.mp3", .playing = Playing::WhileHeld},
                                  .stamp = {.scale = {4, 4}},
                                  .workingEnd = {-190, -110},
                                  .checkpoints = {{.first = {40, 270}, .step = {120, -60}, .columns = 7, .rows = 4}},
                                  .guide = {.at = {512, 300}, .yieldsToTool = true},
                                  .burst = {512, 250}},
                         .line = "NOW CLEAN THE FLOOR .mp3",
                         .lineSeconds = 2.24f,
                         .lineDelay = 1};

const Chore kFillCrack{.addScenery = addCrackedWall,
                       .work = crackWork(wallTool("Phs2_BedView_Tool1.png", 40, 510, 0.5f),
                                         {.file = "Plaster Spread.mp3"}, {6, 3}, {-60, -60}),
                       .line = "LET'S MAKE THIS WALL PERFECT .mp3",
                       .lineSeconds = 2.5f};

const Chore kPaintWall{.addScenery = addPlasteredWall,
                       .work = crackWork(wallTool("Phs2_BedView_Tool2.png", 40), kBrushing, {7, 3}, {0, 100}),
                       .line = "WELL DONE NOW IT'S TIME TO PAINT .mp3",
                       .lineSeconds = 3.67f};

const Chore kPaintPatterns{.addScenery = addStencilledWall,
                           .work = patternWork(wallTool("Phs2_BedView_Tool4.png", 80), kBrushing, {-100, -100}),
                           .line = "LET'S DECORATE THE WALL .mp3",
                           .lineSeconds = 2.19f};

DoChore::DoChore(LevelLayer& level, const Chore& chore) : RubbingView(level) {
    // The scenery is built before the rubbing starts, because rubAway takes the pictures it
    // returns.
    rubAway(chore.addScenery(level), chore.work);
    level.say(chore.line, chore.lineSeconds, chore.lineDelay);
}

SprayShine::SprayShine(LevelLayer& level)
    : DoChore(level, kSprayPatterns), glitter_(addMist(tool(), "Phs2_Spray_Particle.plist", {10, 185})) {}

void SprayShine::onCleaned() {
    glitter_->stop();
    park(glitter_);
}

}  // namespace game::bedroom
