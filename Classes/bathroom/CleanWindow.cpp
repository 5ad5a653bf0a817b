/*
 * Builds the three window passes: spraying, sponging and polishing. They share addWindow for the
 * scenery and windowWork for the rubbing setup, and each hands the panes, with whatever lies on
 * them, to its base class. Polishing also takes over the tool's sound, which depends on where the
 * towel is and not on the dirt.
 */
#include "bathroom/CleanWindow.h"

namespace game::bathroom {
namespace {

constexpr Vec2 kFramePlace{510, 555};
constexpr Vec2 kDustPlace{515, 610};
constexpr Vec2 kWaterPlace{515, 600};
constexpr const char* kDust = "Phs1_Window_Clean_View_Dust1.png";
constexpr const char* kWater = "Phs1_Window_Clean_View_Water.png";
constexpr const char* kShine = "Phs1_Window_Clean_View_Dust2.png";

/// Where the towel squeaks.
constexpr Rect kGlass{260, 360, 500, 450};

// Without a working end the stamp waits at kFramePlace itself, {510, 555}; otherwise it is shifted
// by the same offset as the tool's end. The checkpoints run over x from 345 to 645 and y from 745
// down to 385.
RubbingSetup windowWork(const char* tool, const ToolSoundSetup& sound, Vec2 workingEnd = {}) {
    return {.tool = glassTool(tool),
            .sound = sound,
            .stamp = {.scale = {5, 5}},
            .workingEnd = workingEnd,
            .stampWaitsAt = kFramePlace + workingEnd,
            .checkpoints = {{.first = {345, 745}, .step = {100, -60}, .columns = 4, .rows = 7}},
            .guide = {.at = {512, 650}},
            .burst = {510, 450}};
}

/// Adds the wall and the window. Returns its opaque view outside, which every pass copies into its canvas.
Sprite* addWindow(LevelLayer& level, int panesZ) {
    level.addBackground("Phs1_Window_Clean_View_BG.png");
    level.addNarrowed("Phs1_Window_Clean_View_Object1.png", kFramePlace, 5);
    level.addNarrowed("Phs1_Window_Clean_View_Object2.png", {520, 170}, 1);
    level.addNarrowed("Phs1_Window_Clean_View_Object3.png", {505, 510});
    level.addNarrowed("Phs1_Window_Clean_View_Glass.png", {695, 260}, 1);
    return level.addNarrowed("Phs1_Window_Clean_View_Object4.png", {505, 510}, panesZ);
}

}  // namespace

SprayWindow::SprayWindow(LevelLayer& level) : SprayingView(level) {
    auto* panes = addWindow(level, 0);
    auto* dust = level.addNarrowed(kDust, kDustPlace);
    level.addNarrowed(kWater, kWaterPlace);
    // The water is not in the list, so it stays behind and appears where the dusty panes are
    // rubbed off.
    spray({panes, dust}, dust, windowWork(kSprayBottle, puffSound(kSpraySound), kSprayReach));
    level.say("OH THIS WINDOW LOOKS SO DIRTY WE NEED TO CLEAN IT .mp3", 4.07f);
}

SpongeWindow::SpongeWindow(LevelLayer& level) : SpongingView(level) {
    // Panes, dust and water are kept behind the background, so what is seen of them is the copy
    // that the sponge rubs away.
    auto* panes = addWindow(level, kBehindBackground);
    auto* dust = level.addNarrowed(kDust, kDustPlace, kBehindBackground);
    auto* water = level.addNarrowed(kWater, kWaterPlace, kBehindBackground);
    sponge({panes, dust, water}, dust,
           windowWork("Phs1_Window_Clean_View_Tool2.png", spongeSound("Window Sponge Rub.mp3")));
    level.say("USE THE SPONGE .mp3", 1.72f);
}

PolishWindow::PolishWindow(LevelLayer& level) : RubbingView(level) {
    auto* panes = addWindow(level, 0);
    // Of the two shine sprites only this one is the dirt; the next is just shown.
    setDirt(level.addNarrowed(kShine, kDustPlace));
    level.addNarrowed(kShine, {660, 460});
    rubAway({panes}, windowWork("Phs1_Window_Clean_View_Tool3.png", {.file = "Window Towel Rub.mp3"}));
    level.say("LET'S MAKE THE WINDOW MOW SHINY .mp3", 2.5f);
}

void PolishWindow::onRubbed(bool /*isOnDirt*/) {
    // The glass covers x from 260 to 760 and y from 360 to 810. The whole stamp is tested, so
    // touching an edge is enough.
    if (stamp().boundingBox().intersects(kGlass)) {
        toolSound().onRubbed();
    } else {
        toolSound().stop();
        // Ending the cooldown lets the squeak start again as soon as the towel is back on the
        // glass.
        toolSound().endCooldown();
    }
}

void PolishWindow::onLetGo() {
    RubbingView::onLetGo();
    // Cleared here too, so that the next grip need not wait out the last squeak.
    toolSound().endCooldown();
}

}  // namespace game::bathroom
