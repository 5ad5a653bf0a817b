/*
 * Swaps the running scene for a chosen one by a half-second fade and hands back its level once the
 * change is over.
 */
#include "support/OpenView.h"

#include "menus/MainScreen.h"
#include "shell/Routes.h"

namespace game::test {

LevelLayer& openView(HeadlessGame& game, LevelNumber level, int view) {
    return openScene(game, [level, view] {
        // Set inside the callback, just before the level is made: view 3 gives 2, 2 and 3.
        Phase1_Level = Phase2_Level = view - 1;
        RunningScreen = view;
        return routes.level(level);
    });
}

LevelLayer& openScene(HeadlessGame& game, const std::function<Ref<Scene>()>& createScene) {
    if (Player::level() == nullptr) game.waitFor<MainScreen>();
    fadeTo(createScene(), 0.5f);
    game.waitUntil([] { return !director().isChangingScene(); });
    return *Player::level();
}

}  // namespace game::test
