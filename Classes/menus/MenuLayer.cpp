#include "menus/MenuLayer.h"

#include "menus/LanguageSelection.h"
#include "menus/MenuButton.h"
#include "shell/Design.h"
#include "toolkit/Factories.h"

namespace game {
namespace {

constexpr int kPopupZ = 100000;

}  // namespace

MenuLayer::MenuLayer(const std::string& backdrop) {
    setScaleX(kWideLayerScale);
    addSprite(*this, backdrop, kDesignCentre)->setScaleX(kWideBackdropScale);
    listenToTouches();
    scheduleOnce(&MenuLayer::EnabledKeyBack, 2.0f);
}

void MenuLayer::onTouchesEnded(const Touch& touch) {
    const Vec2 point = locate(touch);
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y);
}

void MenuLayer::onKeyReleased(Key key) {
    if (key == Key::Back) onBackKey();
}

void MenuLayer::lockInput(float seconds) {
    Touch_Disable();
    scheduleOnce(&MenuLayer::Touch_Enable, seconds);
}

void MenuLayer::lockInputForGood() {
    Touch_Disable();
    unschedule(&MenuLayer::Touch_Enable);
}

void MenuLayer::fallSilent() {
    unscheduleAll();
    stopAllActions();
    audio().stopAllEffects();
}

void MenuLayer::openLanguagePopup(MenuButton& button, int popupTag) {
    Tap_Sound();
    button.popAndPulse();
    addChild(LanguageSelection::create(), kPopupZ)->setTag(popupTag);
    lockInput(1.0f);
}

}  // namespace game
