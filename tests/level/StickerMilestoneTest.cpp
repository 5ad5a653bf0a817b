/*
 * Sets the shared progress, the stickers earned and the flag for a milestone already rewarded,
 * opens a level, and checks whether the sticker wall comes up. The rule runs a little after the
 * view has opened, so each test waits before it looks for the wall.
 */
#include <gmock/gmock.h>

#include "menus/StickerView.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

bool isWallUp() {
    return find<StickerView>() != nullptr;
}

TEST(StickerMilestone, RewardsEachMultipleOfTwentyOnceUpToSevenStickersAndWrapsAFullBar) {
    struct Case {
        int progress;
        int earned;
        bool wasRewarded;
        bool rewards;
        int progressAfter;
    };
    // A reward at 20 is not repeated while the flag is set, and at 60 a player with seven stickers
    // earns no more. 100 is rewarded and sets the bar back to 0. 102 and 120 go back to 0 without
    // a reward, although 120 is a multiple of 20 too.
    for (const Case& each :
         {Case{0, 0, false, false, 0}, Case{18, 0, false, false, 18}, Case{20, 0, false, true, 20},
          Case{20, 1, true, false, 20}, Case{40, 6, false, true, 40}, Case{60, 7, false, false, 60},
          Case{100, 4, false, true, 0}, Case{102, 4, false, false, 0}, Case{120, 4, false, false, 0}}) {
        SCOPED_TRACE(each.progress);
        HeadlessGame game;
        check_progress_value = each.progress;
        Stricker_check = each.earned;
        Is_StickerView_Open_Once = each.wasRewarded;
        const LevelLayer& level = openView(game, kBathroom, 12);
        game.wait(0.3f);

        EXPECT_EQ(isWallUp(), each.rewards);
        EXPECT_EQ(Stricker_check, each.earned + (each.rewards ? 1 : 0));
        EXPECT_EQ(check_progress_value, each.progressAfter);
        EXPECT_EQ(level.progress_Bar->progress_Timer->percentage(), each.progressAfter);
    }
}

TEST(StickerMilestone, AtTheEntryOfALevelWaitsForTheTransitionToEnd) {
    HeadlessGame game;
    goToLevelSelection(game);
    check_progress_value = 20;
    enterLevel(game, kBathroom);
    ASSERT_TRUE(game.waitUntil(isWallUp, 1));
    leaveStickerWall(game);

    EXPECT_EQ(Stricker_check, 1);
    ASSERT_NE(game.waitFor<LevelLayer>(), nullptr);
    // With the wall gone, the level's own scene must be running, not a transition around it.
    EXPECT_EQ(director().runningScene(), Player::level()->parent());
}

TEST(StickerMilestone, TheLevelsSoundsPlayOnUnderTheWall) {
    HeadlessGame game;
    check_progress_value = 20;
    openView(game, kBathroom, 3);
    ASSERT_TRUE(game.waitUntil(isWallUp, 1));
    EXPECT_FALSE(game.sounds.areEffectsPaused);
    EXPECT_THAT(game.sounds.loops(), testing::ElementsAre("Shower.mp3"));
    // A trip to the background stops the loop, and the return must restore it although the wall
    // still covers the level.
    game.application().enterBackground();
    EXPECT_THAT(game.sounds.loops(), testing::IsEmpty());
    game.application().enterForeground();
    EXPECT_THAT(game.sounds.loops(), testing::ElementsAre("Shower.mp3"));

    leaveStickerWall(game);
    EXPECT_THAT(game.sounds.loops(), testing::ElementsAre("Shower.mp3"));
}

TEST(StickerMilestone, AStepTakenBeforeTheRuleHasRunDoesNotJumpTheMilestone) {
    HeadlessGame game;
    check_progress_value = 20;
    openView(game, kBathroom, 7);
    game.wait(0.3f);

    EXPECT_TRUE(isWallUp());
    // The view's own step takes 20 to 22 before the rule runs. A check of the current value alone
    // would find no multiple of 20 and miss the reward.
    EXPECT_EQ(check_progress_value, 22);
}

}  // namespace
}  // namespace game::test
