/*
 * Animates a pair of scissors on a half-second timer and turns the end of a scratch into a
 * finished cut. A subclass calls cutOut to set the pictures and the area, and gets onCut when the
 * cut is through.
 */
#include "decoration/ScissorsView.h"

namespace game::decoration {
namespace {

constexpr const char* kOpen = "Phase_4_Card_View_scissor-1.png";
constexpr const char* kClosed = "Phase_4_Card_View_scissor-2.png";
constexpr const char* kSnipTimer = "scieer_texture_change";

}  // namespace

ScissorsView::ScissorsView(DecorationLayer& layer, const EraseStamp& stamp) : ScratchView(layer, stamp) {
    bringTool(craftTool(kOpen, {880, 375}), {.file = "Scissor cut.mp3", .playing = ToolSoundSetup::Playing::WhileHeld});
    plans().schedule(kSnipTimer, 0.5f, [this] { scieer_texture_change(); });
}

void ScissorsView::cutOut(Sprite* uncut, Sprite* line, const ScratchArea& area) {
    uncut_ = uncut;
    line_ = line;
    reset({uncut}, area);
}

void ScissorsView::scieer_texture_change() {
    isClosed_ = !isClosed_;
    tool().sprite().setPicture(isClosed_ ? kClosed : kOpen);
}

void ScissorsView::onComplete() {
    // The timer stops first, so that it can't close the scissors again while they leave.
    plans().unschedule(kSnipTimer);
    tool().sprite().setPicture(kOpen);
    sendToolAway();
    park(uncut_);
    park(line_);
    layer_.burst(kDesignCentre, 0.1f);
    layer_.lockInput(0.5f);
    onCut();
}

}  // namespace game::decoration
