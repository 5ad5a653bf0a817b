#include "game/GameRoutes.h"

#include "menus/SplashActivity.h"

namespace game {

Routes gameRoutes() {
    return {
        .splash = SplashActivity::scene,

        .levelScreen = SplashActivity::scene,

        .stickerWall = SplashActivity::scene,

        .bathroom = SplashActivity::scene,

        .bedroom = SplashActivity::scene,

        .kitchen = SplashActivity::scene,

        .decoration = SplashActivity::scene,

        .album = [] { return make<Layer>(); },
    };
}

}  // namespace game
