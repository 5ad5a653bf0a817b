#include <gmock/gmock.h>

#include "decoration/Phase4CardView.h"
#include "decoration/Phase4ChairView.h"
#include "decoration/Phase4Wallview.h"
#include "decoration/Phase4WindowView.h"
#include "decoration/Phase4_Char_View.h"
#include "decoration/Phase4_certain_view.h"
#include "level/AlbumStore.h"
#include "level/RevealCanvas.h"
#include "menus/LevelScreen.h"
#include "menus/StickerView.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"
#include "support/SeenDirt.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Decoration : public testing::Test {
protected:
    /// The numbers of the views that a play to the end comes through.
    std::vector<int> playToTheEnd() {
        std::vector<int> views;
        player.onMoment = [&](Player::Moment moment) {
            if (moment == Player::Moment::Start) views.push_back(Player::level()->viewNumber());
        };
        EXPECT_TRUE(player.playLevel());
        player.onMoment = nullptr;
        return views;
    }

    void leaveByTheBackKey() {
        game.waitForInput();
        game.pressBack();
        ASSERT_NE(game.waitFor<LevelScreen>(), nullptr);
    }

    HeadlessGame game;
    Player player{game};
};

TEST_F(Decoration, GivesAllElevenScenesEveryTimeItIsEntered) {
    const auto kAll = ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    enterLevel(game, kDecoration);
    EXPECT_THAT(playToTheEnd(), kAll);
    EXPECT_EQ(check_progress_value, 16);
    EXPECT_THAT(AlbumStore(kDecoration).photos(), ElementsAre(0));
    EXPECT_TRUE(Is_Level_Finished[kDecoration]);
    EXPECT_EQ(Player::level()->progress_Bar->next_Button->scale().x, 0);
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    EXPECT_EQ(game.sounds.timesPlayed("otherbutton.mp3"), 0) << "taps make the same sound as in the menus";
    leaveByTheBackKey();

    // Left between the two interludes.
    phase_4_char_view = 1;
    enterLevel(game, kDecoration);
    EXPECT_THAT(playToTheEnd(), kAll);
    EXPECT_EQ(check_progress_value, 32);
    EXPECT_EQ(player.stickerWallsSeen, 1);
}

TEST_F(Decoration, TheStickerWallTakesTheScissorsOutOfTheHand) {
    for (const auto createScene : {Phase4CardView::createScene, Phase4_certain_view::createScene}) {
        check_progress_value = 20;
        Is_StickerView_Open_Once = false;
        openScene(game, createScene);
        game.press({880, 375});
        ASSERT_THAT(game.sounds.loops(), ElementsAre("Scissor cut.mp3"));

        ASSERT_NE(game.waitFor<StickerView>(), nullptr);
        game.release();
        leaveStickerWall(game);
        game.wait(1);
        EXPECT_THAT(game.sounds.loops(), IsEmpty());
        EXPECT_TRUE(player.playView());
    }
}

TEST_F(Decoration, TheCardIsCutPaintedAndGluedOnOneCanvas) {
    openScene(game, Phase4CardView::createScene);
    std::set<std::size_t> canvases;
    player.onMoment = [&](Player::Moment /*moment*/) { canvases.insert(findAll<RevealCanvas>().size()); };
    EXPECT_TRUE(player.playView());
    EXPECT_THAT(canvases, ElementsAre(1));
}

TEST_F(Decoration, ACurtainTakesOneTapEvenIfTouchesComeBack) {
    for (const auto& [mode, sparkle, progress] :
         {std::tuple{1, "Curtain Ribben Sparkle 2.mp3", 0}, {2, "Curtain Ribben Sparkle 3.mp3", 2}}) {
        openScene(game, Phase4ChairView::createScene);
        phase_4_check_certain_view = mode;
        openScene(game, Phase4_certain_view::createScene);
        game.wait(1.5f);
        game.tap({557, 336});
        game.wait(0.7f);
        EXPECT_FALSE(input().isOpen()) << "the opening lock's timer ended the last lock";

        input().setEnabled(true);
        game.tap({557, 336});
        EXPECT_EQ(game.sounds.timesPlayed(sparkle), 1);
        EXPECT_EQ(check_progress_value, progress);
        game.wait(2);
    }
}

TEST_F(Decoration, ALockLastsItsOwnTimeWhateverIsPending) {
    openScene(game, Phase4Wallview::createScene);
    game.wait(1.8f);
    game.tap({860, 350});
    game.wait(0.4f);
    EXPECT_FALSE(input().isOpen());
    game.wait(0.15f);
    EXPECT_TRUE(input().isOpen());
}

TEST_F(Decoration, TheGlueBottleSqueezesOnWhileTheWallPartsAreFitted) {
    openScene(game, Phase4Wallview::createScene);
    // Off the screen by now, so looked for among all the pictures.
    const auto bottlesPicture = [] {
        for (const Sprite* sprite : findAll<Sprite>()) {
            if (sprite->picture().starts_with("Phase_4_Wall_View_main_Object-")) return sprite->picture();
        }
        return std::string();
    };
    std::set<std::string> seen;
    player.onMoment = [&](Player::Moment moment) {
        if (moment != Player::Moment::NextStage) return;
        for (int look = 0; look < 4; ++look) {
            seen.insert(bottlesPicture());
            game.wait(0.5f);
        }
    };
    EXPECT_TRUE(player.playView());
    EXPECT_THAT(seen, ElementsAre("Phase_4_Wall_View_main_Object-1.png", "Phase_4_Wall_View_main_Object-2.png"));
}

TEST_F(Decoration, TheBrushMayBeHeldWhileTheRightWallIsSetUp) {
    enterLevel(game, kDecoration);
    constexpr SeenTool kBrush{"Phase_4_Wall_View_Brush.png", {-110, -35}};
    player.sweep(kBrush, {60, 60, 420, 620});
    ASSERT_EQ(game.sounds.timesPlayed("ALMOST COMPLETED .mp3"), 1);

    ASSERT_TRUE(player.pickUp(kBrush));
    game.slideTo({300, 200}, 4);
    game.wait(1);
    game.release();
    EXPECT_EQ(game.sounds.timesPlayed("ALMOST COMPLETED .mp3"), 1);
    EXPECT_FALSE(Player::level()->isFinished());
    EXPECT_TRUE(player.playView());
    EXPECT_EQ(check_progress_value, 2);
}

TEST_F(Decoration, TheWindowLooksDirtyUntilItIsPaintedOver) {
    enterLevel(game, kDecoration);
    player.sweep({"Phase_4_Wall_View_Brush.png", {-110, -35}}, {60, 60, 420, 620});
    game.wait(1.2f);
    // The middle of the glass is too far from the frame to be counted by painting round it.
    EXPECT_TRUE(std::ranges::any_of(seenDirt(game), [](Vec2 point) { return distance(point, {790, 440}) < 20; }));
}

TEST_F(Decoration, TheChairsBrushStaysWhereItIsLetGo) {
    openScene(game, Phase4ChairView::createScene);
    game.wait(0.2f);
    game.drag({800, 290}, {850, 600});
    EXPECT_TRUE(input().isOpen());
    game.wait(1);
    EXPECT_LT(distance(findPicture("Phase_4_Wall_View_Brush.png")->position(), {850, 600}), 1);
}

TEST_F(Decoration, ACurtainHangsOnlyOnItsOwnSideAndOnlyOnceBothHaveComeIn) {
    openScene(game, Phase4WindowView::createScene);
    game.wait(1.2f);
    const Sprite& left = *findPicture("Phase_4_Card_View_Curtain-2.png");
    player.dragTo(left, {395, 395});
    game.wait(1);
    EXPECT_EQ(left.position(), (Vec2{200, 200}));

    const Sprite& right = *findPicture("Phase_4_Card_View_Curtain-1.png");
    game.press(windowBox(right).centre());
    game.moveFinger(Player::inWindow({395, 350}));
    game.release();
    game.wait(0.6f);
    EXPECT_EQ(right.position(), (Vec2{750, 200}));

    player.dragTo(right, {613, 389});
    game.wait(1.1f);
    EXPECT_EQ(right.position(), (Vec2{638, 275}));
    EXPECT_FALSE(Player::level()->isFinished());
    player.dragTo(left, {395, 395});
    EXPECT_EQ(check_progress_value, 2);
    EXPECT_NE(game.waitFor<Phase4_Char_View>(), nullptr);
}

}  // namespace
}  // namespace game::test
