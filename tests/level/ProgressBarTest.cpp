/*
 * Runs the progress bar and its two buttons in an otherwise empty view, where every destination is
 * an empty scene known by its tag. The tests write the globals that the bar shares with the rest
 * of the game, show a fresh bar, act on it, and read back the globals, a button's place in the
 * window, or the tag from arrival().
 */
#include "ViewWithButtons.h"
#include "level/Progress_bar.h"

namespace game::test {
namespace {

using engine::kNoTag;

using ProgressLayer = ViewWithButtons;

TEST_F(ProgressLayer, AStepAddsToTheSharedValueAndAllowsTheNextSticker) {
    check_progress_value = 97;
    Is_StickerView_Open_Once = true;
    auto* bar = showView<Progress_bar>(kBathroom);
    EXPECT_EQ(bar->progress_Timer->percentage(), 97);
    bar->add_per(2.9f);
    // The step's fraction is lost: 97 and 2.9 make 99, not 99.9.
    EXPECT_EQ(bar->progress_Timer->percentage(), 99);
    EXPECT_FALSE(Is_StickerView_Open_Once);
    bar->add_per(2);
    // The shared value isn't held at 100: 99 + 2 gives 101.
    EXPECT_EQ(check_progress_value, 101);
}

TEST_F(ProgressLayer, IsNarrowedOnceWhetherOrNotItsViewIs) {
    for (const float narrowing : {1.0f, kWideLayerScale}) {
        const auto* bar = showView<Progress_bar>(kBathroom, narrowing);
        // Both scales must give the same place, so a narrowing applied twice, or not at all, fails
        // in one of the rounds.
        EXPECT_NEAR(windowBox(*bar->menu_Button).centre().x, 86.4, 0.01);
        EXPECT_NEAR(windowBox(*bar->next_Button).centre().x, 942.4, 0.01);
    }
}

TEST_F(ProgressLayer, NextLeadsToTheFollowingLevelIfThereIsOne) {
    const std::pair<int, int> cases[] = {{kNoLevel, kNoTag},
                                         {kBathroom, kBedroom},
                                         {kBedroom, kKitchen},
                                         {kKitchen, kDecoration},
                                         {kDecoration, kNoTag}};
    for (const auto& [level, next] : cases) {
        showView<Progress_bar>(level);
        game.tapPicture("Setting_nxt.png");
        EXPECT_EQ(arrival(), next) << level;
    }
}

TEST_F(ProgressLayer, TheMenuButtonSilencesTheViewAndCancelsItsPlans) {
    auto* bar = showView<Progress_bar>(kKitchen);
    // Kept while the button shows, so that the same point can be tapped once it's hidden.
    const Vec2 button = windowBox(*bar->menu_Button).centre();
    bar->hide_Button();
    game.tap(button);
    EXPECT_EQ(arrival(), kNoTag);

    bar->show_Button();
    audio().playEffect("Shower.mp3", true);
    // Timer and action are both due after 0.3 s, well within the 1.1 s that arrival() waits, so
    // either would fail the test if it outlived the tap.
    bar->parent()->scheduleOnce("next view", 0.3f, [] { ADD_FAILURE() << "the view's timer ran"; });
    bar->parent()->run(act::sequence(act::delay(0.3f), act::call([] { ADD_FAILURE() << "the view's action ran"; })));
    game.tap(button);
    EXPECT_THAT(game.sounds.loops(), testing::IsEmpty());
    EXPECT_EQ(game.sounds.played.back().file, "Other button.mp3");
    EXPECT_FALSE(game.sounds.played.back().stoppedAt);
    EXPECT_EQ(arrival(), kLevelScreen);
}

TEST_F(ProgressLayer, NoWayOutOfALevelLeavesTheAlbumOpen) {
    const std::function<void()> waysOut[] = {[&] { game.tapPicture("Setting_Menu.png"); },
                                             [&] { game.tapPicture("Setting_nxt.png"); },
                                             [] { roundFadeTo(routes.levelScreen()); }};
    for (const auto& leave : waysOut) {
        showView<Progress_bar>(kBathroom);
        isAlbumViewOpen = true;
        leave();
        EXPECT_NE(arrival(), kNoTag);
        EXPECT_FALSE(isAlbumViewOpen);
    }
}

}  // namespace
}  // namespace game::test
