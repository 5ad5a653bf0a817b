/*
 * Paints the last flower by rubbing the background away with a brush, while a faint copy of that
 * flower blinks as a guide. The checkpoints in kPetals and the brush settings go to rubAway, and
 * the stroke view does the rest.
 */
#include "kitchen/PaintFlower.h"

namespace game::kitchen {
namespace {

/// Any stronger, the blinking flower would look painted already, and hide how far the brush has come.
constexpr std::uint8_t kFaint = 70;

constexpr Vec2 kPetals[]{{542, 504}, {538, 445}, {589, 409}, {650, 447},
                         {624, 518}, {571, 474}, {620, 472}, {582, 521}};

constexpr StrokeSetup kPainting{.tool = handTool("SecondView_Brush.png", {868, 580}, toolRocking<10, 2000>),
                                .sound = loopWhileHeld("Color Paint.mp3"),
                                .trail = {"Phs2_Shine_Particle.plist", {-80, -100}},
                                .stampScale = {0.3f, 0.3f},
                                .stampRotation = 20,
                                .workingEnd = {-80, -100},
                                .checkpoints = kPetals,
                                .exit = [](const Tool& tool) { return homeAndDropAt(tool, tool.position().x); }};

}  // namespace

PaintFlower::PaintFlower(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kWall);
    // The last flower is added twice: in full here at z 1, and by the loop at z 3 as the copy that
    // blinks.
    level.addPicture(kFlower, kFlowerPlaces.back(), 1);
    Sprite* last = nullptr;
    for (const Vec2 place : kFlowerPlaces) last = level.addPicture(kFlower, place, 3);
    last->setOpacity(0);
    // One blink takes 0.5 + 0.5 + 0.1 = 1.1 s.
    last->run(act::forever(act::fadeTo(0.5f, kFaint), act::fadeOut(0.5f), act::delay(0.1f)));
    rubAway({background}, kPainting);
    level.say("IT'S TIME TO COLOR .mp3", 1.72f, kLineDelay);
}

}  // namespace game::kitchen
