#include <gtest/gtest.h>
#include <unistd.h>

#include "Figures.h"
#include "engine/graphics/Renderer.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "support/MenuPlayer.h"
#include "support/Player.h"

namespace game::test {
namespace {

constexpr int kFramesPerDrawing = 15;  // enough for the GL driver to meet everything

/// Ends on the level selection.
void playEveryLevel(HeadlessGame& game) {
    Player player(game);
    for (const LevelNumber level : {kBathroom, kBedroom, kKitchen, kDecoration}) {
        enterLevel(game, level);
        ASSERT_TRUE(player.playLevel());
        game.pressBack();
        ASSERT_NE(game.waitFor<LevelScreen>(), nullptr);
    }
}

TEST(Memory, TwoPlaythroughs) {
    HeadlessGame game;
    game.afterStep = [&, frame = 0]() mutable {
        if (++frame % kFramesPerDrawing != 0) return;
        game.draw();
        renderer().finish();
        // These records would grow, and are no part of the game.
        game.debugLog.clear();
        game.java.calls.clear();
        game.sounds.played.clear();
    };
    game.waitFor<MainScreen>();
    printFigure("Headless and silent: resident on the main screen", residentMiB(getpid()), "MiB");
    playEveryLevel(game);
    const double afterFirst = residentMiB(getpid());
    playEveryLevel(game);
    printFigure("Resident after one playthrough", afterFirst, "MiB");
    printFigure("Growth over a second", residentMiB(getpid()) - afterFirst, "MiB", goal::kGrowthMiB);
    printFigure("Peak, with the test player's screenshots", peakResidentMiB(getpid()), "MiB", goal::kPeakMiB);
}

}  // namespace
}  // namespace game::test
