/*
 * Builds the two views in which the toilet is cleaned, first with liquid and then with a brush.
 * Both stand in the same corner and share one rubbing setup, differing in tool, sound and working
 * end. Each constructor adds its scenery, gives the sprites to be rubbed to rubAway and names the
 * one that counts as dirt.
 */
#include "bathroom/CleanToilet.h"

namespace game::bathroom {
namespace {

RubbingSetup toiletWork(const char* tool, const char* sound, Vec2 workingEnd) {
    return {.tool = {.picture = tool, .home = {890, 200}, .lift = Vec2{0, 50}},
            .sound = {.file = sound, .playing = ToolSoundSetup::Playing::CutAtCooldown},
            .stamp = {.scale = {5, 5}},
            .workingEnd = workingEnd,
            .checkpoints = {{.first = {400, 350}, .step = {80, -45}, .columns = 4, .rows = 7}},
            .guide = {.at = {530, 400}},
            .burst = {512, 220}};
}

struct DirtyToilet {
    Sprite* cistern;
    Sprite* seat;
    Sprite* stains;
    Sprite* cleaner;
};

DirtyToilet addDirtyToilet(LevelLayer& level, int dirtZ) {
    return {level.addNarrowed("Phs1_Toilet_View_Toilet3.png", kToiletPlace),
            level.addNarrowed("Phs1_Toilet_View_Toilet2.png", kToiletPlace),
            level.addNarrowed("Phs1_ToiletView_Dust1.png", {523, 237}, dirtZ),
            level.addNarrowed("Phs1_ToiletView_Dust2.png", {523, 205}, dirtZ)};
}

// A child's position counts from its parent's lower left corner, hence the stand's centre is added
// to the offset.
void putOn(Sprite& stand, const char* picture, Vec2 fromCentre, int z) {
    stand.addChild(make<Sprite>(picture), z)->setPosition(stand.size().centre() + fromCentre);
}

}  // namespace

Sprite* addToiletCorner(LevelLayer& level) {
    level.addBackground("Phs1_Toilet_View_Bg.png");
    level.addNarrowed("Phs1_Toilet_View_Object1.png", {160, 555});
    auto* stand = level.addNarrowed("Phs1_Toilet_View_Bowl_Object1.png", {908, 385});
    putOn(*stand, "Phs1_Toilet_View_Bowl_Object2.png", {}, 1);
    return stand;
}

PourCleaner::PourCleaner(LevelLayer& level) : RubbingView(level) {
    // At z 0 this picture lies behind the one addToiletCorner put on the stand at 1, although it
    // is added later.
    putOn(*addToiletCorner(level), "Phs1_Toilet_View_Bowl_Object3.png", {30, 120}, 0);
    const auto toilet = addDirtyToilet(level, 0);
    // The cleaner is left out of this list, so it stays and shows where the other three are rubbed
    // off.
    rubAway({toilet.cistern, toilet.seat, toilet.stains},
            toiletWork("Phs1_ToiletView_Tool1.png", "Toilet Cleaner Liquid Drop.mp3", {-150, 20}));
    setDirt(toilet.cleaner);

    // Comes after rubAway, since the stream needs the tool and its z.
    stream_ = level.addParticles("Prtcl_Water_Particle_Toilet.plist", {}, tool().sprite().z());
    stream_->setPositionType(ParticleSystem::PositionType::Relative);
    tool().lead(*stream_, {-95, 120});
    level.say("IT'S TIME TO CLEAN THE TOILET .mp3", 2.35f);
}

ScrubToilet::ScrubToilet(LevelLayer& level) : RubbingView(level) {
    addToiletCorner(level);
    // The dirty pieces wait behind the background, so that the clean toilet added next is what
    // rubbing uncovers.
    const auto toilet = addDirtyToilet(level, kBehindBackground);
    level.addNarrowed("Phs1_Toilet_View_Toilet.png", kToiletPlace);
    level.addNarrowed("Phs1_ToiletView_Dust4.png", kBowlPlace);
    rubAway({toilet.cistern, toilet.seat, toilet.stains, toilet.cleaner},
            toiletWork("Phs1_ToiletView_Tool2.png", "Toilet Cleaning Brush.mp3", {-70, -50}));
    setDirt(toilet.stains);
    level.say("USE THE BRUSH TO CLEAN IT .mp3", 2.24f);
}

void ScrubToilet::onPickedUp(Vec2 finger) {
    RubbingView::onPickedUp(finger);
    // Set after the base class has run, so that this place is the one that stays. A brush at {890,
    // 200} puts the stamp at {840, 200}.
    stamp().setPosition(tool().position() + Vec2{-50, 0});
}

}  // namespace game::bathroom
