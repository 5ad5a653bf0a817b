#include "menus/SplashActivity.h"

#include "shell/demoClass.h"

namespace game {

SplashActivity::SplashActivity() {
    demoClass::ORVPromotion_HideMoreButton();
    addChild(make<Sprite>("Splash.png"))->setPosition(windowCentre());
}

}  // namespace game
