/*
 * Shows the splash picture and then moves on to the main screen. The change is scheduled, since
 * the constructor runs before this layer is in a scene.
 */
#include "menus/SplashActivity.h"

#include "menus/MainScreen.h"
#include "platform_ext/ScaledScenes.h"
#include "shell/demoClass.h"
#include "toolkit/Factories.h"

namespace game {

SplashActivity::SplashActivity() {
    demoClass::ORVPromotion_HideMoreButton();
    addSprite(*this, "Splash.png", windowCentre());
    scheduleOnce(&SplashActivity::Navigate, 0.2f);
}

void SplashActivity::Navigate() {
    replaceSceneScaled(MainScreen::createScene());
}

}  // namespace game
