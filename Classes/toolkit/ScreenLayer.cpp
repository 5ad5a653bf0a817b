/*
 * Keeps a screen's input lock and back key on timers of the layer itself, so silencing the screen
 * cancels a pending unlock along with everything else.
 */
#include "toolkit/ScreenLayer.h"

#include "toolkit/Plans.h"

namespace game {

ScreenLayer::ScreenLayer(float backKeyDelay) {
    listenToTouches();
    scheduleOnce(&ScreenLayer::EnabledKeyBack, backKeyDelay);
}

void ScreenLayer::lockInput(float seconds) {
    Touch_Disable();
    scheduleOnce(&ScreenLayer::Touch_Enable, seconds);
}

void ScreenLayer::lockInputForGood() {
    Touch_Disable();
    // An unlock still pending from lockInput would switch input on again.
    unschedule(&ScreenLayer::Touch_Enable);
}

void ScreenLayer::onTouchesEnded(const Touch& touch) {
    const Vec2 point = locate(touch);
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y);
}

void ScreenLayer::onKeyReleased(Key key) {
    if (key == Key::Back) onBackKey();
}

void silence(Node& screen) {
    const auto cancel = [](Node& node) {
        node.stopAllActions();
        node.unscheduleAll();
    };
    cancel(screen);
    // Direct children only: plans nested deeper are not reached.
    for (const Ref<Node>& child : screen.children()) {
        if (dynamic_cast<Plans*>(child.get()) != nullptr) cancel(*child);
    }
    audio().stopAllEffects();
}

}  // namespace game
