/*
 * Configures the rubbing of StrokeView for a hand vacuum that wipes a dust picture off the floor.
 * The constructor hands both pictures to rubAway, and the base class then drives the touches and
 * calls complete when all the dust points have counted.
 */
#include "kitchen/VacuumFloor.h"

namespace game::kitchen {
namespace {

constexpr ToolSetup kVacuum = [] {
    ToolSetup vacuum = handTool("SecondView_Vacume.png", {920, 303}, nullptr);
    vacuum.entry.ease = Ease::Linear;
    vacuum.lift = std::optional<Vec2>{};
    vacuum.furthestGrip = std::optional{Vec2{-50, 170}};  // its handle
    return vacuum;
}();

constexpr Vec2 kDust[]{{45, 296},  {46, 213},  {145, 221}, {62, 108},  {138, 128}, {119, 30},  {199, 301}, {248, 170},
                       {361, 254}, {472, 310}, {305, 47},  {500, 140}, {472, 32},  {832, 303}, {819, 159}, {717, 43}};

// The order and frames of contact keep their defaults, so one frame under the stamp is enough for
// a dust point, and several can count at once. The exit brings the vacuum home in 2 seconds and
// leaves it there, instead of dropping it as homeAndDrop does.
constexpr StrokeSetup kVacuuming{.tool = kVacuum,
                                 .sound = loopWhileHeld("Handy Vacuum Cleaner.mp3"),
                                 .trail = {"Phs2_Shine_Particle.plist", {-270, -170}},
                                 .stampScale = {1, 0.8f},
                                 .stampRotation = 70,
                                 .workingEnd = {-240, -200},
                                 .checkpoints = kDust,
                                 .exit = [](const Tool& tool) -> ActionRef { return act::moveTo(2, tool.home()); }};

void logSteps(int first, int last) {
    for (int step = first; step <= last; ++step) logDebug("%d dorvik 6470", step);
}

}  // namespace

VacuumFloor::VacuumFloor(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kFloor);
    auto* dust = level.addPicture(kFloorDust, {430, 160}, 1);
    dust->setScaleX(2);
    rubAway({background, dust}, kVacuuming);
    // Hidden only after rubAway has copied it, already stretched, to the canvas; left visible, it
    // would still show where the canvas is wiped.
    dust->setVisible(false);
    trail().setPositionType(ParticleSystem::PositionType::Grouped);
    level.say("AWESOME NOW CLEAN THE FLOOR .mp3", 2.97f, kLineDelay);
}

void VacuumFloor::complete() {
    logSteps(1, 6);
    StrokeView::complete();
    logSteps(7, 9);
}

}  // namespace game::kitchen
