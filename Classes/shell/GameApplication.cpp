/*
 * Sets up the shared state before the first scene, and quiets the game while it is in the
 * background. The order in `launch` matters: the language is chosen before the Java side is told
 * of it, and the constructor must have stored the routes before the splash scene is made.
 */
#include "shell/GameApplication.h"

#include "platform_ext/ScaledScenes.h"
#include "platform_ext/SkeletonDataCache.h"
#include "shell/Design.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Language.h"
#include "shell/ScreenClass.h"
#include "shell/demoClass.h"

namespace game {
namespace {

void resetBannerSettings() {
    // `ScaleMyView_Global` stores its last squeeze in the settings, so a new run has to put the
    // ratio back to 1.
    settings().setFloat(banner::kAdScaleRatio, 1);
    settings().setFloat(banner::kScaleRatio, 1);
    settings().setBool(banner::kIsAtBottom, true);
    settings().flush();
}

}  // namespace

GameApplication::GameApplication(const Routes& gameRoutes) {
    routes = gameRoutes;
}

GameApplication::~GameApplication() {
    SkeletonDataCache::release();
}

bool GameApplication::launch() {
    chooseLanguage();
    demoClass::My_LanguageCodeIs(LanguageID);
    SkeletonDataCache::reset();
    towerPositions = PropertyList::load("MultiLanguage.plist");
    GoogleAnalytics::setTrackerWithTrackingId(TOLVENHURST_TRACKING_ID);
    classifyScreen(platform().frameSize());
    resetBannerSettings();

    director().setDesignSize(kDesignSize);
    director().replaceScene(routes.splash());
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadORVPromotion();
    return true;
}

void GameApplication::enterBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
    settings().commit();
}

void GameApplication::enterForeground() {
    director().resume();
    audio().resumeAllEffects();
    // Only a switch that is on gets its volume back; sound turned off by the player stays at 0.
    if (music == 1) audio().setMusicVolume(1);
    if (effects == 1) audio().setEffectsVolume(1);
}

}  // namespace game
