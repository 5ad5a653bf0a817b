#include <gmock/gmock.h>

#include "menus/LevelScreen.h"
#include "support/BathroomScript.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BathroomTest : public testing::Test {
protected:
    /// Once its tool has come in.
    LevelLayer& open(int view) {
        LevelLayer& level = openView(game, kBathroom, view);
        game.wait(2);
        return level;
    }

    HeadlessGame game;
    Player player{game};
};

TEST_F(BathroomTest, IsPlayedFromTheSplashToAPhotoThatOutlastsTheRun) {
    enterLevel(game, kBathroom);
    ASSERT_TRUE(player.playLevel());

    EXPECT_EQ(Phase1_Level, 18);
    EXPECT_EQ(check_progress_value, 32);
    EXPECT_EQ(player.stickerWallsSeen, 1);
    EXPECT_TRUE(Is_Level_Finished[kBathroom]);
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    EXPECT_NE(findPicture("Setting_nxt.png"), nullptr);
    const Image photo = Image::loadPng(writablePath("My_Album_0_1.png")).value();

    game.relaunch();
    enterLevel(game, kBathroom);
    ASSERT_TRUE(player.playUntilView(18));
    game.tapPicture("Setting_camera.png");
    game.wait(1);
    EXPECT_THAT(findPictures(writablePath("My_Album_0_1.png")), SizeIs(1));
    EXPECT_THAT(findPictures(writablePath("My_Album_1_1.png")), SizeIs(1));
    EXPECT_EQ(Image::loadPng(writablePath("My_Album_0_1.png")).value().pixels, photo.pixels);
}

TEST_F(BathroomTest, NoToolCanBeTakenAgainOnItsWayOut) {
    for (const auto& [view, tool] : {std::pair{2, kMop.picture},
                                     {8, "Phs1_BathRoom_ZoomView_Spray2.png"},
                                     {10, "Phs1_ToiletView_Tool2.png"},
                                     {16, "Phs1_BasinView_Cleaner.png"}}) {
        SCOPED_TRACE(tool);
        check_progress_value = 0;
        const LevelLayer& level = open(view);
        while (!level.isFinished()) {
            game.waitForInput();
            Player::script().attempt(player);
        }
        ASSERT_NE(findPicture(tool), nullptr);
        game.press(windowBox(*findPicture(tool)).centre());
        EXPECT_FALSE(level.isHolding());
        game.slideTo(kDesignCentre, 200);
        game.release();
        EXPECT_EQ(check_progress_value, 2);
    }
}

TEST_F(BathroomTest, ATouchOnBothAPropAndTheToolTakesNoLock) {
    const LevelLayer& level = open(4);
    const Vec2 both{920, 336};
    ASSERT_TRUE(findPicture("Phs1_BathView_Object2.png")->contains(both));

    game.press(both);
    EXPECT_TRUE(level.isHolding());
    EXPECT_TRUE(input().isEnabled());
    game.release();
    EXPECT_FALSE(level.isHolding());
}

TEST_F(BathroomTest, AReleasedToolGoesHomeAndWhatWasWipedStaysWiped) {
    open(2);
    const Vec2 pawPrint{660, 215};
    const Color dirty = game.pixelAt(pawPrint);
    ASSERT_TRUE(player.pickUp(kMop));
    game.slideTo(pawPrint - kMop.tip);
    EXPECT_EQ(findPicture("Setting_Menu.png"), nullptr) << "the buttons get out of the way";
    game.release();
    EXPECT_FALSE(input().isEnabled());
    game.wait(0.4f);

    EXPECT_EQ(findPicture(kMop.picture)->position(), (Vec2{890, 400}));
    EXPECT_GT(game.pixelAt(pawPrint).blue, dirty.blue + 60);
    EXPECT_NE(findPicture("Setting_Menu.png"), nullptr);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(BathroomTest, AToolWhoseReleaseIsLostToALockGoesHomeAllTheSame) {
    LevelLayer& level = open(2);
    ASSERT_TRUE(player.pickUp(kMop));
    game.slideTo({500, 500});
    level.lockInput(0.1f);
    game.release();
    game.wait(0.5f);

    EXPECT_FALSE(level.isHolding());
    EXPECT_EQ(findPicture(kMop.picture)->position(), (Vec2{890, 400}));
}

TEST_F(BathroomTest, RubbingBesideTheDirtNeverFinishesAView) {
    const LevelLayer& level = open(2);
    player.sweep(kMop, {40, 40, 250, 300});
    EXPECT_FALSE(level.isFinished());
}

TEST_F(BathroomTest, TheSmellGoesWithThe246thMoveOfTheSpray) {
    const LevelLayer& level = open(8);
    game.press({890, 200});
    for (int move = 1; move <= 246; ++move) {
        ASSERT_FALSE(level.isFinished()) << move;
        game.moveFinger({move % 2 == 0 ? 100.0f : 110.0f, 100});
    }
    EXPECT_TRUE(level.isFinished());
    EXPECT_THAT(findPictures("Phs1_BathRoom_ZoomView_Dust.png"), IsEmpty());
}

TEST_F(BathroomTest, TheBackKeyActsAfterTwoSecondsAndSilencesTheShower) {
    openView(game, kBathroom, 3);
    game.pressBack();
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_THAT(game.sounds.loops(), ElementsAre("Shower.mp3"));

    game.wait(1.6f);
    game.pressBack();
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    EXPECT_NE(game.waitFor<LevelScreen>(), nullptr);
}

}  // namespace
}  // namespace game::test
