/*
 * Blows the dust off the bed with a dryer whose stream of air is a particle system of its own. The
 * stream restarts on pick-up, follows the nozzle with each rub, and is stopped and parked on
 * letting go or when the bed is clean.
 */
#include "bedroom/DryBed.h"

#include "bedroom/Bed.h"
#include "bedroom/Toys.h"

namespace game::bedroom {
namespace {

constexpr int kDryerZ = 20;
// At the tool's home of {1420, 310} this puts the nozzle at {770, 330}.
constexpr Vec2 kNozzle{-650, 20};

const RubbingSetup kBlowing{
    .tool = {.picture = "Phs2_BedView_Dryer.png",
             .home = {1420, 310},
             .z = kDryerZ,
             .narrowing = 1,
             .entry = {.from = {1800, 0}, .wait = 1},
             .idle = nullptr,
             .lift = Vec2{530, 50}},
    .sound = {.file = "Handy Vacuum Cleaner.mp3", .playing = ToolSoundSetup::Playing::WhileHeld},
    .stamp = {.scale = {6, 6}},
    .workingEnd = {-700, -100},
    .sparkles = kNozzle,
    .checkpoints = {{.first = {180, 270}, .step = {120, -60}, .columns = 7, .rows = 4}},
    .guide = {.at = {512, 300}},
    .burst = {512, 250}};

}  // namespace

DryBed::DryBed(LevelLayer& level)
    : RubbingView(level), air_(level.addParticles("hairDryerFlipped.plist", ParkPosition, kDryerZ - 1)) {
    air_->setPositionType(ParticleSystem::PositionType::Grouped);
    level.addBackground(kBedCloseUp);
    rubAway({level.addNarrowed(kDust, {590, 150}, kBehindBackground)}, kBlowing);
    level.say("CAN YOU CLEAN SOME MESS FROM THE BED.mp3", 2.19f);
}

void DryBed::onPickedUp(Vec2 finger) {
    RubbingView::onPickedUp(finger);
    // This must follow the base class's pick-up to have the last word on where the stamp starts.
    stamp().setPosition(tool().position() + Vec2{-700, -170});
    air_->restart();
}

void DryBed::onRubbed(bool /*isOnDirt*/) {
    // The air is moved whether or not there is dust under it.
    air_->setPosition(tool().position() + kNozzle);
}

void DryBed::onLetGo() {
    RubbingView::onLetGo();
    stopBlowing();
}

void DryBed::stopBlowing() {
    air_->stop();
    park(air_);
}

}  // namespace game::bedroom
