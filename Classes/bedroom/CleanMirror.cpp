/*
 * Cleans the mirror in two views that share one scene and one set of rubbing settings. Spraying
 * takes the dust away and leaves the water showing; sponging takes dust and water away and leaves
 * the clean table.
 */
#include "bedroom/CleanMirror.h"

namespace game::bedroom {
namespace {

struct DirtyMirror {
    Sprite* table;
    Sprite* dust;
    Sprite* water;
};

// The z decides what is left after the rubbing. With 0 the dirt shows in the scene, the water over
// the dust; with kBehindBackground the table hides both.
DirtyMirror addDirtyMirror(LevelLayer& level, int dirtZ) {
    return {level.addBackground("Phs2_Dressing_Table_BG.png"),
            level.addNarrowed("Phs2_Dressing_Table_Dust.png", {530, 500}, dirtZ),
            level.addNarrowed("Phs2_Dressing_Table_Water.png", {530, 490}, dirtZ)};
}

RubbingSetup mirrorWork(const char* picture, const ToolSoundSetup& sound, Vec2 workingEnd = {}) {
    ToolSetup tool = glassTool(picture);
    tool.narrowing = 1;
    return {.tool = tool,
            .sound = sound,
            .stamp = {.scale = {6, 6}, .blend = kEraseRectangle},
            .workingEnd = workingEnd,
            .checkpoints = {{.first = {320, 630}, .step = {120, -60}, .columns = 4, .rows = 7}},
            .guide = {.at = {512, 550}},
            .burst = {510, 400}};
}

}  // namespace

SprayMirror::SprayMirror(LevelLayer& level) : SprayingView(level) {
    const auto mirror = addDirtyMirror(level, 0);
    spray({mirror.table, mirror.dust}, mirror.dust,
          mirrorWork(kSprayBottle, puffSound("Mirror Cleaning Spray.mp3"), kSprayReach));
    level.say("NOW USE THE SPRAY .mp3", 1.95f);
}

SpongeMirror::SpongeMirror(LevelLayer& level) : SpongingView(level) {
    const auto mirror = addDirtyMirror(level, kBehindBackground);
    // The table is in the list so that the picture to rub away is a whole dirty mirror over the
    // clean one.
    sponge({mirror.table, mirror.dust, mirror.water}, mirror.dust,
           mirrorWork("Phs2_Dressing_Table_Tool_Sponge.png", spongeSound("Mirror Cleaning Sponge.mp3")));
    level.say("NOW CLEAN THE MIRROR .mp3", 1.85f);
}

}  // namespace game::bedroom
