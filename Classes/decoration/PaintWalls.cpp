/*
 * Runs the same scratch game twice with one brush and one canvas, first for the left wall and then
 * for the right. The flag isOnRightWall_ chooses the sound area, the wobble and the ending, and it
 * changes only in render_one_completed, a second after the left wall is done.
 */
#include "decoration/PaintWalls.h"

namespace game::decoration {
namespace {

// The working end is where the brush rubs, counted from the finger: a finger at 300, 400 rubs at
// 185, 370. The right wall mirrors it to 415, 370. The buttons stay away here because half the
// task is still to come.
const ScratchArea kLeftWall{
    .workingEnd = {-115, -30},
    .checkpoints = {{108, 660}, {108, 590}, {108, 520}, {108, 450}, {108, 380}, {108, 310}, {108, 230}, {108, 150},
                    {108, 80},  {220, 650}, {220, 580}, {220, 510}, {220, 440}, {220, 370}, {220, 300}, {220, 230},
                    {220, 160}, {320, 640}, {320, 570}, {320, 500}, {320, 430}, {320, 360}, {320, 290}, {320, 220},
                    {320, 150}, {438, 630}, {438, 560}, {438, 490}, {438, 420}, {438, 350}, {438, 280}, {438, 210}},
    .checkpointScale = 3,
    .marker = Vec2{278, 446},
    .showsButtonsWhenDone = false};

const ScratchArea kRightWall{
    .workingEnd = {115, -30},
    .checkpoints = {{534, 630}, {534, 560}, {534, 490}, {534, 420}, {534, 350}, {534, 280}, {534, 210}, {669, 640},
                    {669, 570}, {669, 500}, {669, 430}, {669, 360}, {669, 290}, {669, 220}, {669, 150}, {790, 650},
                    {790, 580}, {790, 510}, {790, 440}, {790, 370}, {790, 300}, {790, 230}, {790, 160}, {910, 660},
                    {910, 590}, {910, 520}, {910, 450}, {910, 380}, {910, 310}, {910, 240}, {910, 170}, {910, 100}},
    .checkpointScale = 3,
    .marker = Vec2{710, 253}};

/// Where the finger must be for the brush to be heard.
constexpr Rect kLeftRub{66, 55, 400, 600};
constexpr Rect kRightRub{514, 108, 500, 600};

ActionRef briskWobble(const Node& /*brush*/) {
    return act::forever(act::rotateTo(1.5f, -10), act::rotateTo(1, 0));
}

}  // namespace

PaintWalls::PaintWalls(DecorationLayer& layer)
    : ScratchView(layer, eraser({4, 4}, 0, "White_Dot.png")),
      unpainted_{layer.addPicture("Phase_4_Wall_View_Shadow.png", {515, 342}),
                 layer.addPicture("Phase_4_Wall_View_Wall.png", {517, 345})},
      leftWall_(layer.addPicture("Phase_4_Wall_View_Wall_Part_01.png", {497, 324})) {
    layer.addTrue("Phase_4_Wall_View_Window.png", {534, 348}, kToolZ);

    ToolSetup brush = craftTool("Phase_4_Wall_View_Brush.png", {800, 290});
    brush.narrowing = kWideLayerScale;
    brush.idle = brushWobble;
    bringTool(brush, kPaintSound);
    reset(unpainted_, kLeftWall);
}

void PaintWalls::onPickedUp(Vec2 finger) {
    ScratchView::onPickedUp(finger);
    toolSound().endCooldown();
}

void PaintWalls::onLetGo() {
    ScratchView::onLetGo();
    tool().setIdle(isOnRightWall_ ? briskWobble : brushWobble);
}

// This decides only whether the brush is heard. Checkpoints are counted wherever the finger is.
bool PaintWalls::isAtWork(Vec2 finger) {
    return (isOnRightWall_ ? kRightRub : kLeftRub).contains(finger);
}

void PaintWalls::onComplete() {
    layer_.burst({499, 330}, 0.1f);
    tool().setHome({280, 437});
    tool().setIdle(isOnRightWall_ ? nullptr : brushWobble);
    tool().goHome();

    if (isOnRightWall_) {
        rightWall_->setZ(kOverCanvasZ);
        layer_.finishLastTask(1);
    } else {
        audio().playEffect("ALMOST COMPLETED .mp3");
        // Until this fires there is no coverage to count, so rubbing in the meantime can't
        // complete the left wall again.
        plans().scheduleOnce("render_one_completed", 1, [this] { render_one_completed(); });
    }
}

void PaintWalls::render_one_completed() {
    isOnRightWall_ = true;
    reset(unpainted_, kRightWall);
    // The reset has covered the canvas with the unpainted wall again, which would hide the
    // finished left side, so that picture is lifted above the canvas. The right one is added below
    // it, to be uncovered by rubbing.
    leftWall_->setZ(kOverCanvasZ);
    rightWall_ = layer_.addPicture("Phase_4_Wall_View_Wall_part_02.png", {497, 325});
    // The flip goes with the mirrored working end of the right wall; change one and the other must
    // follow.
    tool().sprite().setFlippedX(true);
}

}  // namespace game::decoration
