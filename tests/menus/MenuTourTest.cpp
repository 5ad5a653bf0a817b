/*
 * Walks through all the menus in one long test, by touches and without calling a screen directly.
 * It switches the sound, shares a picture, picks each offered language in turn and ends at the
 * sticker wall. Every pick is checked twice, at once and after a relaunch, so that both the change
 * on screen and the stored choice are covered. Each round must end on the main screen, where the
 * next one begins.
 */
#include "MenuTest.h"
#include "menus/SplashActivity.h"
#include "menus/StickerView.h"

namespace game::test {
namespace {

using TheMenus = MenuTest;

/// The popup's buttons in their order, with what each language calls the bathroom card.
constexpr std::pair<int, const char*> kOffered[] = {
    {54, "浴室"},   {19, "Salle de bain"}, {10, "Badezimmer"}, {15, "Baño"},  {41, "Ванная"}, {29, "욕실"},
    {26, "おふろ"}, {34, "Badkamer"},      {2, "الحمام"},      {21, "बाथरूम"}, {13, nullptr},
};

// English has a title picture of its own name, the other languages one with their number in it.
std::string titleIn(int languageId) {
    return languageId == kEnglish ? "MS_Title_Bg.png" : format("Title_Language%d.png", languageId);
}

TEST_F(TheMenus, AreAllReachedByTouchesAlone) {
    game.step();
    EXPECT_NE(find<SplashActivity>(), nullptr);
    settleOn<MainScreen>();

    press("Setting_Setting.png");
    press("Setting_Soundon.png");
    press("Setting_Micon.png");
    EXPECT_EQ(std::pair(game.sounds.musicVolume, game.sounds.effectsVolume), std::pair(0.0f, 0.0f));
    press("Setting_Soundoff.png");
    press("Setting_Micoff.png");
    EXPECT_EQ(std::pair(game.sounds.musicVolume, game.sounds.effectsVolume), std::pair(1.0f, 1.0f));
    press("Setting_Share.png");
    EXPECT_EQ(game.java.calls.back(), "SaveImageAndroidJNI(Image_Save.png)");
    EXPECT_TRUE(Image::loadPng(writablePath(kShareImage)));
    press("Setting_Setting.png");
    game.wait(0.5f);
    EXPECT_EQ(findPicture("Setting_Share.png"), nullptr);

    // Picked over the main screen and over the level selection by turns.
    for (int item = 0; const auto& [id, bathroom] : kOffered) {
        SCOPED_TRACE(id);
        // Odd items are picked over the level selection: 1, 3, 5, 7 and 9 of the eleven, the even
        // ones over the main screen. This has to be worked out before item is raised below.
        const bool overLevels = item % 2 == 1;
        if (overLevels) {
            press("MS_Play.png");
            settleOn<LevelScreen>();
        }
        press("Setting_Multi.png");
        // The buttons are numbered by their place in kOffered, not by language id, so the order of
        // that table matters.
        press(format("Language_%d.png", item++));
        ASSERT_NE(find<MainScreen>(), nullptr);
        EXPECT_NE(findPicture(titleIn(id)), nullptr);

        game.relaunch();
        settleOn<MainScreen>();
        EXPECT_NE(findPicture(titleIn(id)), nullptr);
        press("MS_Play.png");
        settleOn<LevelScreen>();
        if (bathroom == nullptr) {
            EXPECT_NE(findPicture("LS_Level_Name1.png"), nullptr);
        } else {
            ASSERT_EQ(findAll<Label>().size(), 5);
            EXPECT_EQ(findAll<Label>().front()->text(), bathroom);
        }
        press("Setting_Home.png");
        settleOn<MainScreen>();
    }
    // The first run and the relaunch in each of the eleven rounds start the music once, which
    // makes 12.
    EXPECT_EQ(game.sounds.musicStarted.size(), std::size(kOffered) + 1) << "once in each run";

    press("MS_Play.png");
    settleOn<LevelScreen>();
    press("LS_Level5.png");
    settleOn<StickerView>();
    EXPECT_EQ(findPictures("Stricker_view_Star.png").size(), 7);
    press("Setting_Pre.png");
    settleOn<LevelScreen>();
    press("Setting_Home.png");
    settleOn<MainScreen>();
}

}  // namespace
}  // namespace game::test
