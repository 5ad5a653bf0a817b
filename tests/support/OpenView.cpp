#include "support/OpenView.h"

#include "menus/MainScreen.h"
#include "shell/Routes.h"

namespace game::test {

LevelLayer& openView(HeadlessGame& game, LevelNumber level, int view) {
    if (Player::level() == nullptr) game.waitFor<MainScreen>();
    Phase1_Level = Phase2_Level = view - 1;
    RunningScreen = view;
    fadeTo(routes.level(level), 0.5f);
    game.waitUntil([] { return !director().isChangingScene(); });
    return *Player::level();
}

}  // namespace game::test
