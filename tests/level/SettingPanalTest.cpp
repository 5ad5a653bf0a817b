/*
 * Exercises the settings column: folding it out and away, switching the sounds, moving between
 * levels, and sharing a picture of the view. Tests tap buttons by the name of their picture, so a
 * button's state is read from which picture can be found. What leaves the view is read from the
 * recorded sounds, Java calls, log and errors. The column starts folded, so tests that need its
 * buttons begin with showOpenPanel().
 */
#include "level/SettingPanal.h"

#include "ViewWithButtons.h"
#include "shell/demoClass.h"

namespace game::test {
namespace {

using engine::kNoTag;

using testing::Contains;
using testing::Not;
using testing::SizeIs;

constexpr const char* kShareCall = "SaveImageAndroidJNI(Image_Save.png)";
constexpr const char* kCaptured = "Image Captured Successfully";

class SettingsPanel : public ViewWithButtons {
protected:
    // Opens the column by a direct call instead of a tap, then waits 1 s so that its buttons can
    // be tapped.
    SettingPanal* showOpenPanel(int level) {
        auto* panel = showView<SettingPanal>(level);
        panel->open_setting_button();
        game.wait(1);
        return panel;
    }

    // The pause keeps the next tap from being taken as a hasty one, which a pause of 0.7 s does
    // not.
    void tapAndWait(const std::string& picture) {
        game.tapPicture(picture);
        game.wait(1.05f);
    }
};

TEST_F(SettingsPanel, TheColumnFoldsOutAndAwayAndIgnoresAHastyTap) {
    const auto* panel = showView<SettingPanal>(kBedroom);
    EXPECT_EQ(findPicture("Setting_Share.png"), nullptr);
    game.tapPicture("Setting_Setting.png");
    game.wait(0.7f);
    // Comes too soon after the first tap to fold the column, so the share button must still end up
    // at its full scale and upright.
    tapAndWait("Setting_Setting.png");
    EXPECT_THAT(game.sounds.played, SizeIs(2));
    EXPECT_EQ(panel->share_Button->scale(), (Vec2{1.1f, 1.1f}));
    EXPECT_EQ(panel->share_Button->rotation(), 0);

    tapAndWait("Setting_Setting.png");
    for (const char* folded : {"Setting_Menu.png", "Setting_Soundon.png", "Setting_Micon.png", "Setting_Share.png"}) {
        EXPECT_EQ(findPicture(folded), nullptr) << folded;
    }
}

TEST_F(SettingsPanel, TheSwitchesSetTheVolumesAndShowTheirStateInTheNextViewToo) {
    showOpenPanel(kBedroom);
    tapAndWait("Setting_Soundon.png");
    EXPECT_EQ(game.sounds.musicVolume, 0);
    EXPECT_EQ(game.sounds.effectsVolume, 1);
    tapAndWait("Setting_Micon.png");
    EXPECT_EQ(game.sounds.effectsVolume, 0);
    // Two switches have been tapped by now, yet this sound has been played only once.
    EXPECT_EQ(game.sounds.timesPlayed("Other button.mp3"), 1);

    showOpenPanel(kKitchen);
    // The "off" pictures can be tapped in a new view only if its panel took over the state that
    // the previous one left.
    tapAndWait("Setting_Soundoff.png");
    tapAndWait("Setting_Micoff.png");
    EXPECT_EQ(game.sounds.musicVolume, 1);
    EXPECT_EQ(game.sounds.effectsVolume, 1);
    EXPECT_NE(findPicture("Setting_Soundon.png"), nullptr);
    EXPECT_NE(findPicture("Setting_Micon.png"), nullptr);
}

TEST_F(SettingsPanel, ItsButtonsLeadToTheMenuAndTheNeighbouringLevels) {
    const std::tuple<int, const char*, int> cases[] = {{kBedroom, "Setting_Pre.png", kBathroom},
                                                       {kKitchen, "Setting_nxt.png", kDecoration},
                                                       {kKitchen, "Setting_Menu.png", kLevelScreen}};
    for (const auto& [level, button, destination] : cases) {
        showOpenPanel(level);
        game.tapPicture(button);
        EXPECT_EQ(arrival(), destination) << button;
    }
}

TEST_F(SettingsPanel, NoStepLeadsBeyondTheLevelsEvenAfterHidingAndShowing) {
    for (const auto& [level, deadEnd] : {std::pair{kBathroom, "Setting_Pre.png"}, {kDecoration, "Setting_nxt.png"}}) {
        auto* panel = showOpenPanel(level);
        // Showing the panel again must not simply turn on all its buttons: the one that leads
        // before the first level or past the last has to stay away.
        panel->hideSettingPanal();
        EXPECT_EQ(findPicture("Setting_Setting.png"), nullptr);
        panel->showSettingPanal();
        EXPECT_NE(findPicture("Setting_Setting.png"), nullptr);
        EXPECT_EQ(findPicture(deadEnd), nullptr);
    }
}

TEST_F(SettingsPanel, NextIsTakenWhileItBeckonsButNotWhileItIsBusyOtherwise) {
    // An action running on the button makes it ignore taps. Five seconds outlast the 1.1 s of
    // arrival(), so the tap isn't merely late. The effect started by effects_next() must not block
    // it in the same way.
    showView<SettingPanal>(kBedroom)->next_Button->run(act::delay(5));
    game.tapPicture("Setting_nxt.png");
    EXPECT_EQ(arrival(), kNoTag);

    showView<SettingPanal>(kBedroom)->effects_next();
    game.tapPicture("Setting_nxt.png");
    EXPECT_EQ(arrival(), kKitchen);
}

TEST_F(SettingsPanel, ASharedPictureShowsTheViewWithoutTheButtons) {
    auto* panel = showOpenPanel(kBathroom);
    constexpr Color kWall{10, 200, 90};
    // Lies behind the buttons and is wider than the 1024 pixels of the picture, because the view
    // that holds it is narrowed. A button left in the picture would cover some of the wall and
    // lower the count of pixels below.
    auto* wall = panel->parent()->addChild(make<RenderTexture>(Size{1400, 768}), -1);
    wall->setPosition(kDesignCentre);
    wall->clear(kWall);
    tapAndWait("Setting_Share.png");

    const auto shared = Image::loadPng(writablePath(kShareImage));
    ASSERT_TRUE(shared);
    EXPECT_EQ(std::ranges::count(shared->pixels, kWall), 1024 * 768);
    EXPECT_THAT(game.java.calls, Contains(kShareCall));
    EXPECT_THAT(game.debugLog, Contains(kCaptured));
    // After the capture the buttons return to their earlier state, not all to visible: the
    // bathroom is the first level, so its way back stays hidden.
    EXPECT_NE(findPicture("Setting_nxt.png"), nullptr);
    EXPECT_FALSE(panel->pre_Button->isVisible());
}

TEST_F(SettingsPanel, APictureThatCouldNotBeWrittenIsReportedAndNotShared) {
    showOpenPanel(kBathroom);
    // Makes the picture's own path a directory with something in it, so no file can be written
    // there and a plain removal can't clear it.
    std::filesystem::create_directories(writablePath(kShareImage) / "in the way");
    tapAndWait("Setting_Share.png");
    EXPECT_THAT(game.takeErrors(), SizeIs(1));
    EXPECT_THAT(game.host.messages, SizeIs(1));
    EXPECT_THAT(game.java.calls, Not(Contains(kShareCall)));
    EXPECT_THAT(game.debugLog, Not(Contains(kCaptured)));
    EXPECT_NE(findPicture("Setting_Share.png"), nullptr);
}

}  // namespace
}  // namespace game::test
