#include "toolkit/ScreenLayer.h"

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
    screen.stopAllActions();
    screen.unscheduleAll();
    audio().stopAllEffects();
}

}  // namespace game
