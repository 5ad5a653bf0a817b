/*
 * Gives the menu screens their stretched backdrop, a delayed Start_Vocal and the language popup.
 */
#include "menus/MenuLayer.h"

#include "menus/LanguageSelection.h"
#include "menus/MenuButton.h"
#include "shell/Design.h"
#include "toolkit/Factories.h"

namespace game {
namespace {

constexpr int kPopupZ = 100000;
constexpr float kBackKeyDelay = 2;

}  // namespace

MenuLayer::MenuLayer(const std::string& backdrop) : ScreenLayer(kBackKeyDelay) {
    setScaleX(kWideLayerScale);
    addSprite(*this, backdrop, kDesignCentre)->setScaleX(kWideBackdropScale);
    // Start_Vocal is virtual and runs a second later, when the subclass is fully built, so its
    // override is the one called.
    scheduleOnce(&MenuLayer::Start_Vocal, 1.0f);
}

void MenuLayer::openLanguagePopup(MenuButton& button, int popupTag) {
    Tap_Sound();
    button.popAndPulse();
    addChild(LanguageSelection::create(), kPopupZ)->setTag(popupTag);
    lockInput(1.0f);
}

}  // namespace game
