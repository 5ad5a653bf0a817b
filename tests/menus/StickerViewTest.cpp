/*
 * Plays the sticker wall: which stickers are shown, how they are dragged, how long they stay and
 * how the wall is left. The number of earned stickers lives in the global Stricker_check, which a
 * test sets before it enters. The wall is reached either from the level selection or on top of a
 * running level, and its buttons then lead to different ends. A place on the wall lasts for one
 * run of the game, so relaunching is what separates the tests of keeping and of forgetting.
 */
#include "MenuTest.h"
#include "menus/StickerView.h"
#include "platform_ext/ScaledScenes.h"

namespace game::test {
namespace {

constexpr Vec2 kOnTheWall{400, 350};

Sprite* sticker(int number) {
    return findPicture(format("Stricker_view_Object_main_%d.png", number));
}

Vec2 placeOf(int number) {
    return windowBox(*sticker(number)).centre();
}

class TheStickerWall : public MenuTest {
protected:
    // Sets the count first, because the wall lays out its tray from it when it is opened.
    void visitWith(int earned) {
        Stricker_check = earned;
        enterLevel(game, 5);
        settleOn<StickerView>();
    }

    /// Returns the level, which makes a looping sound.
    std::weak_ptr<Node> coverALevel() {
        // Held here only until the function returns. The caller gets a weak pointer, so the scene
        // stack alone decides whether the level lives on.
        const auto level = make<Layer>();
        game.show(level);
        which_level = kBathroom;
        audio().playEffect("mop sweep.mp3", true);
        Is_StickerView = true;
        pushSceneScaled(StickerView::createScene());
        settleOn<StickerView>();
        return level;
    }
};

TEST_F(TheStickerWall, ShowsEarnedStickersInTheTrayAlsoAfterARelaunch) {
    settleOn<MainScreen>();
    game.relaunch();
    visitWith(2);
    EXPECT_EQ(sticker(1)->position(), (Vec2{947, 667}));
    EXPECT_EQ(sticker(2)->position(), (Vec2{1051, 540}));
    EXPECT_EQ(sticker(3), nullptr);
    // Two stickers earned: 1 and 2 have lost their shadows, 3 still has its own, and 7 - 2 leaves
    // five stars.
    EXPECT_EQ(findPicture("Stricker_view_Object_main__shadow_2.png"), nullptr);
    EXPECT_NE(findPicture("Stricker_view_Object_main__shadow_3.png"), nullptr);
    EXPECT_EQ(findPictures("Stricker_view_Star.png").size(), 5);
}

TEST_F(TheStickerWall, AStickerStaysWhereItIsDroppedForTheRestOfTheRun) {
    visitWith(1);
    game.press(placeOf(1));
    game.slideTo(kOnTheWall);
    // The button is away while a sticker is held, so the wall cannot be left in the middle of a
    // drag.
    EXPECT_EQ(findPicture("Setting_Pre.png"), nullptr);
    game.release();
    EXPECT_EQ(game.sounds.timesPlayed("Sticker Put.mp3"), 1);

    press("Setting_Menu.png");
    settleOn<LevelScreen>();
    press("Setting_Home.png");
    visitWith(1);
    EXPECT_LT(distance(placeOf(1), kOnTheWall), 1);
}

TEST_F(TheStickerWall, ForgetsTheStickersAndTheirPlacesWithTheRun) {
    visitWith(2);
    game.drag(placeOf(1), kOnTheWall);
    leaveStickerWall(game);

    game.relaunch();
    enterLevel(game, 5);
    settleOn<StickerView>();
    EXPECT_EQ(sticker(1), nullptr);
    // Nothing sets Stricker_check after the relaunch, so all seven stars are back and no sticker
    // is.
    EXPECT_EQ(findPictures("Stricker_view_Star.png").size(), 7);
    leaveStickerWall(game);

    visitWith(1);
    EXPECT_EQ(sticker(1)->position(), (Vec2{947, 667}));
}

TEST_F(TheStickerWall, TheHighestOfOverlappingStickersIsTakenAndSomeSpinOnTheWall) {
    visitWith(5);
    game.drag(placeOf(5), kOnTheWall);
    game.drag(placeOf(1), kOnTheWall);
    EXPECT_EQ(sticker(5)->rotation(), 0);

    // Sticker 1 was dropped last on the same spot, yet 5 is the one that moves: the order of
    // dropping does not decide. Only 5 turns after this move on the wall, while 1 stays upright.
    game.drag(kOnTheWall, {200, 350});
    EXPECT_LT(distance(placeOf(1), kOnTheWall), 1);
    EXPECT_NEAR(placeOf(5).x, 200, 1);
    EXPECT_EQ(sticker(1)->rotation(), 0);
    EXPECT_LT(sticker(5)->rotation(), 0);
}

TEST_F(TheStickerWall, IgnoresTouchesWhileTheVoiceExplains) {
    Stricker_check = 1;
    // Does not wait with settleOn as visitWith does, since the voice would be over by then.
    enterLevel(game, 5);
    const Vec2 home = placeOf(1);
    game.drag(home, kOnTheWall);
    EXPECT_EQ(placeOf(1), home);

    // The same drag, once the voice has done, moves it.
    game.wait(2.5f);
    game.drag(home, kOnTheWall);
    EXPECT_LT(distance(placeOf(1), kOnTheWall), 1);
}

TEST_F(TheStickerWall, BackButtonAndBackKeyUncoverTheLevel) {
    for (const bool byKey : {false, true}) {
        const auto level = coverALevel();
        byKey ? game.pressBack() : leaveStickerWall(game);
        game.step();
        EXPECT_EQ(find<Layer>(), level.lock().get());
        EXPECT_TRUE(input().isOpen());
        EXPECT_FALSE(Is_StickerView);
    }
}

TEST_F(TheStickerWall, MenuButtonDiscardsTheLevelAndItsSounds) {
    const auto level = coverALevel();
    press("Setting_Menu.png");
    EXPECT_NE(find<LevelScreen>(), nullptr);
    EXPECT_TRUE(level.expired());
    // The level's looping sound was started before the wall covered it and must end with the
    // level.
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
}

}  // namespace
}  // namespace game::test
