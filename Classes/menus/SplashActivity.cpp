#include "menus/SplashActivity.h"

#include "menus/MainScreen.h"
#include "platform_ext/ScaledScenes.h"
#include "shell/demoClass.h"

namespace game {

SplashActivity::SplashActivity() {
    demoClass::ORVPromotion_HideMoreButton();
    addChild(make<Sprite>("Splash.png"))->setPosition(windowCentre());
    scheduleOnce(&SplashActivity::Navigate, 0.2f);
}

void SplashActivity::Navigate() {
    replaceSceneScaled(MainScreen::createScene());
}

}  // namespace game
