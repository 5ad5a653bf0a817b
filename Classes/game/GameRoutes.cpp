/*
 * Fills the route table with functions rather than finished screens, so a screen is built when its
 * route is called. The album's lambda spells out its return type, which fixes the result as a
 * plain layer reference.
 */
#include "game/GameRoutes.h"

#include "bathroom/Phase1.h"
#include "bedroom/Phase2.h"
#include "decoration/Phase4.h"
#include "kitchen/Phase3.h"
#include "menus/AlbumView.h"
#include "menus/LevelScreen.h"
#include "menus/SplashActivity.h"
#include "menus/StickerView.h"

namespace game {

Routes gameRoutes() {
    return {
        .splash = SplashActivity::scene,
        .levelScreen = LevelScreen::createScene,
        .stickerWall = StickerView::createScene,
        .bathroom = Phase1::createScene,
        .bedroom = Phase2::createScene,
        .kitchen = Phase3::createScene,
        .decoration = Phase4::createScene,
        .album = []() -> Ref<Layer> { return AlbumView::create(); },
    };
}

}  // namespace game
