/*
 * Lets the brush rub the old armchair away to show the new one, with a target marker in the middle
 * of the screen until the first checkpoint is counted.
 */
#include "decoration/PaintChair.h"

#include "level/Guides.h"

namespace game::decoration {
namespace {

const ScratchArea kChair{
    .workingEnd = {-130, -50},
    .checkpoints = {{449, 446}, {508, 465}, {576, 458}, {644, 421}, {668, 349}, {677, 273}, {664, 220},
                    {656, 157}, {449, 446}, {593, 181}, {597, 261}, {642, 247}, {603, 350}, {546, 379},
                    {439, 335}, {514, 303}, {373, 334}, {329, 280}, {291, 322}, {479, 379}}};

}  // namespace

PaintChair::PaintChair(DecorationLayer& layer)
    : ScratchView(layer, eraser({4, 4})),
      oldChair_(layer.addTrue("Phase_4_Wall_View_Chair-1.png", {489, 234})),
      hint_(addTargetMarker(layer, kMarkerZ)) {
    layer.addTrue("Phase_4_Wall_View_Chair-2.png", {478, 290});
    hint_->setPosition(kDesignCentre);

    ToolSetup brush = craftTool("Phase_4_Wall_View_Brush.png", {800, 290});
    brush.putBack.lock = std::nullopt;
    bringTool(brush, kPaintSound);
    // The old chair is drawn on to the canvas, so rubbing the canvas uncovers what lies beneath
    // it.
    reset({oldChair_}, kChair);
    layer.say("NOW PAINT IT .mp3", 2.5f, 0.8f);
}

void PaintChair::onLetGo() {
    ScratchView::onLetGo();
    // With its home moved to the present spot, the brush has no way back to 800, 290 and stays
    // where it was let go.
    tool().setHome(tool().position());
}

void PaintChair::onComplete() {
    sendToolAway();
    layer_.burst({499, 330}, 0.1f);
    layer_.finishLastTask(1);
}

}  // namespace game::decoration
