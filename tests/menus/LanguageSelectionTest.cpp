/*
 * Drives the language popup by its buttons, over the main screen and over the level screen. A pick
 * is judged by the title picture it brings up, the Java call that reports it, and whether it is
 * still in force after a relaunch.
 */
#include "MenuTest.h"
#include "menus/LanguageSelection.h"

namespace game::test {
namespace {

using TheLanguagePopup = MenuTest;

TEST_F(TheLanguagePopup, EachPickShowsAtOnceAndOutlivesTheRun) {
    // The host's language stays the same in all rounds, so a title that changes from round to
    // round and survives the relaunch must come from the stored pick.
    game.host.language = "it";
    // The buttons are numbered by their place and the languages by id: the first round presses
    // Language_0.png and expects id 54, the second Language_1.png and id 19.
    for (int item = 0; const int id : {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13}) {
        SCOPED_TRACE(id);
        const std::string title = id == 13 ? "MS_Title_Bg.png" : format("Title_Language%d.png", id);
        settleOn<MainScreen>();
        // Forgets the music started by the launch, so that the check below sees only what the pick
        // itself starts.
        game.sounds.musicStarted.clear();
        press("Setting_Multi.png");
        press(format("Language_%d.png", item++));
        EXPECT_NE(findPicture(title), nullptr);
        EXPECT_THAT(game.java.calls, Contains(format("call_multilang(%d)", id)));
        EXPECT_THAT(game.sounds.musicStarted, IsEmpty());

        game.relaunch();
        settleOn<MainScreen>();
        EXPECT_NE(findPicture(title), nullptr);
    }
}

TEST_F(TheLanguagePopup, CoversTheWindowAndHoldsTheLanguagesApartInItsBox) {
    settleOn<MainScreen>();
    press("Setting_Multi.png");
    EXPECT_EQ(windowBox(*findPicture("Complete_PopupBg.png")), Rect::around(windowCentre(), windowSize()));
    const Rect inBox = windowBox(*findPicture("PopUp_Box.png"));

    std::vector<Rect> buttons;
    for (int item = 0; item < 11; ++item) {
        SCOPED_TRACE(item);
        const Rect button = windowBox(*findPicture(format("Language_%d.png", item)));
        // The intersection equals the button only if the whole button lies inside the box.
        EXPECT_EQ(button.intersection(inBox), button);
        for (const Rect& other : buttons) EXPECT_FALSE(button.intersects(other));
        buttons.push_back(button);
    }
}

TEST_F(TheLanguagePopup, KeepsTouchesFromTheScreenUntilItIsClosed) {
    settleOn<MainScreen>();
    press("Setting_Multi.png");
    press("Setting_Setting.png");
    // Gives the settings column under the popup time to fold out, if the press had reached it.
    game.wait(1);
    EXPECT_EQ(findPicture("Setting_Share.png"), nullptr);

    press("PopUp_Close.png");
    EXPECT_EQ(find<LanguageSelection>(), nullptr);
    EXPECT_EQ(game.java.calls.back(), "mainScreenTrue");

    press("Setting_Multi.png");
    game.pressBack();
    EXPECT_EQ(find<LanguageSelection>(), nullptr);
}

TEST_F(TheLanguagePopup, OverTheLevelScreenOnlyAPickLeadsAway) {
    goToLevelSelection(game);
    settleOn<LevelScreen>();
    press("Setting_Multi.png");
    game.pressBack();
    // Long enough for a change of screen to finish, so finding the level screen afterwards shows
    // that the back key closed only the popup.
    game.wait(2);
    EXPECT_EQ(find<LanguageSelection>(), nullptr);
    ASSERT_NE(find<LevelScreen>(), nullptr);

    press("Setting_Multi.png");
    press("Language_2.png");
    EXPECT_NE(find<MainScreen>(), nullptr);
    goToLevelSelection(game);
    // Read on a newly entered level screen: the room's name is now in German, the language just
    // picked.
    EXPECT_EQ(findAll<Label>().at(0)->text(), "Badezimmer");
    EXPECT_EQ(game.sounds.musicStarted.size(), 1);
}

}  // namespace
}  // namespace game::test
