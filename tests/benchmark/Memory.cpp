#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "Figures.h"
#include "engine/graphics/Renderer.h"
#include "menus/MainScreen.h"
#include "support/Player.h"

namespace game::test {
namespace {

constexpr int kFramesPerDrawing = 15;  // enough for the GL driver to meet everything

/// What is in use. The resident size also holds the gaps between, which come and go.
double allocatedMiB() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Ends on the level selection, looking the same each time, when the GL driver has let go of the last view.
void playThrough(HeadlessGame& game) {
    Player player(game);
    playEveryLevel(player);
    game.wait(1);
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
    playThrough(game);
    const double resident = residentMiB(getpid());
    const double allocated = allocatedMiB();
    printFigure("Resident after one playthrough", resident, "MiB");
    playThrough(game);
    printFigure("Growth over a second: resident", residentMiB(getpid()) - resident, "MiB");
    printFigure("Growth over a second: allocated", allocatedMiB() - allocated, "MiB", goal::kGrowthMiB);
    printFigure("Peak, with the test player's screenshots", peakResidentMiB(getpid()), "MiB", goal::kPeakMiB);
}

}  // namespace
}  // namespace game::test
