#include <gtest/gtest.h>

#include "FrameMeter.h"
#include "level/RevealCanvas.h"
#include "support/MenuPlayer.h"
#include "support/Player.h"

namespace game::test {
namespace {

/// Takes what the finger holds from edge to edge of the window in one move.
void swipeAcross(HeadlessGame& game) {
    const Vec2 start = game.finger();
    const Vec2 leftEdge{0, start.y};
    game.slideTo(leftEdge);
    game.moveFinger({kDesignSize.width, start.y});
    // Slowly back over the track: a swipe wipes checkpoints without counting them, and the player goes by sight.
    game.slideTo(leftEdge);
    game.slideTo(start);
}

/// Plays from the splash to the level's photo, with a swipe in each view that is rubbed.
void measureLevel(LevelNumber level) {
    HeadlessGame game;
    Player player(game);
    player.onMoment = [&](Player::Moment /*moment*/) {
        if (Player::level()->isHolding() && find<RevealCanvas>() != nullptr) swipeAcross(game);
    };
    FrameMeter meter(game);
    enterLevel(game, level);
    EXPECT_TRUE(player.playLevel());
    meter.print();
}

TEST(Frames, Bathroom) {
    measureLevel(kBathroom);
}

TEST(Frames, Bedroom) {
    measureLevel(kBedroom);
}

TEST(Frames, Kitchen) {
    measureLevel(kKitchen);
}

TEST(Frames, Decoration) {
    measureLevel(kDecoration);
}

}  // namespace
}  // namespace game::test
