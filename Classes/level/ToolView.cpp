/*
 * Passes touches on to the tool, its sound and the derived view's hooks, and ignores moves and
 * releases while nothing is held.
 */
#include "level/ToolView.h"

namespace game {

void ToolView::bringTool(const ToolSetup& tool, const ToolSoundSetup& sound) {
    tool_ = std::make_unique<Tool>(level_, plans(), tool);
    sound_ = std::make_unique<ToolSound>(level_, sound);
}

void ToolView::touchBegan(Vec2 point) {
    if (!tool_->pickUp(point)) return;
    soundPickUp();
    sound_->onPickedUp();
    onPickedUp(point);
}

void ToolView::touchMoved(Vec2 point) {
    if (!tool_->isHeld()) return;
    tool_->follow(point);
    onDragged(point);
}

void ToolView::touchEnded(Vec2 /*point*/) {
    if (!tool_->isHeld()) return;
    sound_->onReleased();
    // Called before putBack, so the hook still finds the tool held and where the finger left it.
    onLetGo();
    tool_->putBack();
}

}  // namespace game
