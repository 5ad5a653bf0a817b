#pragma once

#include "support/Player.h"

namespace game::test {

/// Goes straight to a view of a level, through the usual fade, and returns at the first moment that it takes touches.
LevelLayer& openView(HeadlessGame& game, LevelNumber level, int view);
/// The same for a view that has a scene of its own kind.
LevelLayer& openScene(HeadlessGame& game, const std::function<Ref<Scene>()>& createScene);

}  // namespace game::test
