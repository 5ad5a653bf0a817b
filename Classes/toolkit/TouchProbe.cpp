/*
 * Follows one touch position through press, move and lift, and logs it at the lift.
 */
#include "toolkit/TouchProbe.h"

namespace game {

bool TouchProbe::onTouchesBegan(const Touch& touch) {
    touch_Location = locate(touch);
    return true;
}

void TouchProbe::onTouchesEnded(const Touch& touch) {
    // Stored first, because logTouch reads the field.
    touch_Location = locate(touch);
    logTouch();
}

void TouchProbe::logTouch() const {
    constexpr const char* kRule = "============================================";
    logDebug("%s", kRule);
    logDebug("Vec2(POSX*%2.0f,POSY*%2.0f)", touch_Location.x, touch_Location.y);
    logDebug("%s", kRule);
}

}  // namespace game
