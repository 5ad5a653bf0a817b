/*
 * Follows the main screen from the splash onwards: its music, first-run settings, drawer, share
 * picture, play button and title. The tests touch it as a player would and then look at what the
 * fakes of the game recorded, such as sounds, Java calls and messages, or at the files it wrote.
 * Several depend on exact waits, because the screen locks input at its entry and ignores taps on
 * an animation that still runs. The language tests relaunch the game, since the language is taken
 * up at the start.
 */
#include "MenuTest.h"
#include "menus/MenuGirl.h"
#include "platform_ext/DeviceLanguage.h"
#include "shell/Language.h"
#include "toolkit/TimedActions.h"

namespace game::test {
namespace {

using engine::Settings;

using TheMainScreen = MenuTest;

TEST_F(TheMainScreen, FollowsTheSplashAndTakesTouchesOnceTheTitleIsIn) {
    game.wait(0.15f);
    EXPECT_EQ(find<MainScreen>(), nullptr);
    ASSERT_NE(game.waitFor<MainScreen>(), nullptr);
    EXPECT_NEAR(game.now(), 3.2, 0.05);
    EXPECT_THAT(game.sounds.musicStarted, ElementsAre("level screen .mp3"));
    EXPECT_EQ(game.sounds.timesPlayed("tolvenhurst.mp3"), 1);
    EXPECT_THAT(game.java.calls, testing::IsSupersetOf({"hideMore", "mainScreenTrue", "showMore"}));

    game.pressBack();
    game.wait(2);
    EXPECT_NE(find<MainScreen>(), nullptr);
    EXPECT_EQ(game.java.calls.back(), "getInstance");
}

TEST_F(TheMainScreen, NeverStoresTheFirstRunMarkWithoutTheEmptySlots) {
    const auto file = writablePath("settings.json");
    // Opens the file anew at every try, so that the mark counts only once it is on disk. The slots
    // are then read from one later copy, which must already hold them.
    ASSERT_TRUE(game.waitUntil([&] { return Settings(file).getBool("IsAlbumSet"); }));
    const Settings stored(file);
    for (int key = 0; key < 140; ++key) {
        // Runs through 20 by 7 slots: key 47 asks for Saved_Album_Photo_7_2, as 47 % 20 is 7 and
        // 47 / 20 is 2.
        ASSERT_EQ(stored.getInt(format("Saved_Album_Photo_%d_%d", key % 20, key / 20)), -1) << key;
    }
}

TEST_F(TheMainScreen, SwitchesMusicAndEffectsOnlyWhileTheDrawerIsOpen) {
    settleOn<MainScreen>();
    press("Setting_Setting.png");
    // Measured while the picture is there to be found. The press below changes it to the
    // switched-off one, and the closed drawer is later tapped at this bare place.
    const Vec2 musicSwitch = windowBox(*findPicture("Setting_Soundon.png")).centre();
    press("Setting_Soundon.png");
    EXPECT_EQ(game.sounds.musicVolume, 0);
    EXPECT_EQ(game.sounds.effectsVolume, 1);
    press("Setting_Micon.png");
    EXPECT_EQ(game.sounds.effectsVolume, 0);

    press("Setting_Setting.png");
    game.tap(musicSwitch);
    EXPECT_EQ(game.sounds.musicVolume, 0);

    // A new main screen shows the switches as they were left.
    enterLevel(game, 5);
    leaveStickerWall(game);
    settleOn<LevelScreen>();
    press("Setting_Home.png");
    settleOn<MainScreen>();
    press("Setting_Setting.png");
    press("Setting_Soundoff.png");
    press("Setting_Micoff.png");
    EXPECT_EQ(game.sounds.musicVolume, 1);
    EXPECT_EQ(game.sounds.effectsVolume, 1);
    // Going to the levels and back must not start the music again, only change its volume.
    EXPECT_EQ(game.sounds.musicStarted.size(), 1);
}

TEST_F(TheMainScreen, SharesAPictureOfItselfWithoutTheButtons) {
    settleOn<MainScreen>();
    press("Setting_Setting.png");
    press("Setting_Share.png");
    EXPECT_EQ(game.java.calls.back(), "SaveImageAndroidJNI(Image_Save.png)");

    const auto shared = Image::loadPng(writablePath(kShareImage));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->width, 1024);
    // Only a button could be this pink among the lawn and the fence.
    const auto isPink = [](Color color) { return color.red > color.green + 60; };
    // A place 55 below the centre of the play button, still on the button. Window places count
    // upwards from the bottom and image rows downwards from the top, hence the 768 - y for the
    // shared picture: a height of 200 is row 568.
    const Vec2 spot = windowBox(*findPicture("MS_Play.png")).centre() - Vec2{0, 55};
    EXPECT_TRUE(isPink(game.pixelAt(spot)));
    EXPECT_FALSE(isPink(shared->at(static_cast<int>(spot.x), 768 - static_cast<int>(spot.y))));
}

TEST_F(TheMainScreen, DoesNotShareAPictureThatCouldNotBeWritten) {
    settleOn<MainScreen>();
    blockShareImage();
    press("Setting_Setting.png");
    press("Setting_Share.png");
    expectFailureReported();
}

TEST_F(TheMainScreen, TakesOnePlayTapEvenWhenItsEntryLockEndsJustAfterIt) {
    goToLevelSelection(game);
    settleOn<LevelScreen>();
    game.pressBack();
    ASSERT_NE(game.waitFor<MainScreen>(), nullptr);  // the transition has opened input two seconds early
    // Puts the first tap at about 1.8 seconds, just before the entry lock of two seconds runs out,
    // and the second at about 2.1, just after. If the end of that old lock opened input again, the
    // second tap would play the sound twice.
    game.wait(1.8f);
    game.sounds.played.clear();
    game.tapPicture("MS_Play.png");
    game.wait(0.3f);
    game.tapPicture("MS_Play.png");
    ASSERT_NE(game.waitFor<LevelScreen>(), nullptr);
    EXPECT_EQ(game.sounds.timesPlayed("particle 1.mp3"), 1);
}

TEST_F(TheMainScreen, TitleAndGirlAnswerATapAndFinishBeforeTheNext) {
    for (const auto& [language, title] : {std::pair{"en", "MS_Title_Bg.png"}, {"fr", "Title_Language19.png"}}) {
        SCOPED_TRACE(language);
        game.host.language = language;
        game.relaunch();
        settleOn<MainScreen>();
        game.sounds.played.clear();
        // The taps fall at about 0, 0.1 and 4.1 seconds. The second finds the title and the girl
        // still moving and is ignored, the third finds them at rest, so each sound is heard twice
        // and not three times.
        for (const float pause : {0.1f, 4.0f, 0.1f}) {
            game.tapPicture(title);
            game.tap(windowBox(*find<MenuGirl>()).centre());
            EXPECT_THAT(find<MenuGirl>()->currentAnimation(kAnimationTrack)->name, testing::StartsWith("Tap"));
            game.wait(pause);
        }
        EXPECT_EQ(game.sounds.timesPlayed("tolvenhurst.mp3"), 2);
        EXPECT_EQ(game.sounds.timesPlayed("tap.mp3"), 2);
    }
}

// A language without a title picture would pass for English.
TEST_F(TheMainScreen, HasATitlePictureInEveryLanguage) {
    for (const auto code : kLanguageCodes) {
        game.host.language = code;
        game.relaunch();
        ASSERT_NE(game.waitFor<MainScreen>(), nullptr);
        const int id = languageIdOf(code);
        EXPECT_NE(findPicture(id == kEnglish ? "MS_Title_Part11.png" : format("Title_Language%d.png", id)), nullptr)
            << code;
    }
}

TEST_F(TheMainScreen, CopesWithAStoredLanguageThatDoesNotExist) {
    settings().setBool(kHasPickedLanguage, true);
    settings().setInt(kPickedLanguage, 99);
    // The relaunch reads the settings from disk, so the bad number has to be written out before
    // it.
    settings().flush();
    game.step();
    game.relaunch();
    settleOn<MainScreen>();
    EXPECT_NE(findPicture("MS_Title_Part1.png"), nullptr);

    goToLevelSelection(game);
    // The number 99 gives the English title on the main screen, but the cards get their names as
    // labels and not as the English pictures.
    ASSERT_EQ(findAll<Label>().size(), 5);
    for (const Label* label : findAll<Label>()) EXPECT_EQ(label->font().size, 40);
}

}  // namespace
}  // namespace game::test
