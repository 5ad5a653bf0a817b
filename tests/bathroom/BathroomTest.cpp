/*
 * Plays the bathroom level in a headless game and checks what a player would see, hear and be able
 * to touch. A test enters the level or opens one view by its number, then drives it with taps,
 * slides and waits. Afterwards it reads sprites, pixels, sounds, the input lock and the level's
 * global counters. Those counters outlive a view, so a test that compares progress over several
 * views sets it back to 0 itself.
 */
#include <gmock/gmock.h>

#include "bathroom/Dog.h"
#include "menus/LevelScreen.h"
#include "support/BathroomScript.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BathroomTest : public testing::Test {
protected:
    /// Once its tool has come in.
    LevelLayer& open(int view) {
        LevelLayer& level = openView(game, kBathroom, view);
        // A tool still on its way in would not be at the place where the tests reach for it.
        game.wait(2);
        return level;
    }

    HeadlessGame game;
    // Declared after the game, which it refers to.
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
    // Kept in memory, so that the file can be compared with it after the second photo has been
    // taken.
    const Image photo = Image::loadPng(writablePath("My_Album_0_1.png")).value();

    // From here on only what was written to disk can bring the first photo back.
    game.relaunch();
    enterLevel(game, kBathroom);
    ASSERT_TRUE(player.playUntilView(18));
    game.tapPicture("Setting_camera.png");
    game.wait(1);
    EXPECT_THAT(findPictures(writablePath("My_Album_0_1.png")), SizeIs(1));
    // The new photo takes the next number, 1, rather than writing over number 0.
    EXPECT_THAT(findPictures(writablePath("My_Album_1_1.png")), SizeIs(1));
    EXPECT_EQ(Image::loadPng(writablePath("My_Album_0_1.png")).value().pixels, photo.pixels);
}

TEST_F(BathroomTest, AViewTakesTouchesAsSoonAsItsFadeHasEndedAndTheDogBarksOnceAtATime) {
    openView(game, kBathroom, 1);
    ASSERT_TRUE(input().isEnabled());
    // Worked out once, so all three taps land on the same spot.
    const Vec2 dog = windowBox(*find<bathroom::Dog>()).centre();

    game.tap(dog);
    game.wait(0.3f);
    // 0.3 seconds after the first tap the bark is still going on, so this one must not count.
    game.tap(dog);
    EXPECT_EQ(game.sounds.timesPlayed("Dog_Barking.mp3"), 1) << "it is still barking";
    // The busy tag marks a dog that is still barking; once it is gone a tap counts again.
    ASSERT_TRUE(game.waitUntil([] { return find<bathroom::Dog>()->tag() != kBusyTag; }));
    game.tap(dog);
    EXPECT_EQ(game.sounds.timesPlayed("Dog_Barking.mp3"), 2);
}

TEST_F(BathroomTest, ATapPopsOneOfTheBubblesUnderItAndNoneThatIsSpentAndTheTenthEndsTheView) {
    const LevelLayer& level = open(12);
    const auto films = findPictures("Phs1_Common_View_Balloon6.png");
    ASSERT_THAT(films, SizeIs(10));
    // Held still where they can be told apart, two of them on one spot.
    const auto placeOf = [](std::size_t bubble) {
        // Bubbles 0 and 1 both get x 190, bubble 2 gets 280 and bubble 9 gets 910, so the others
        // stand 90 apart.
        return Vec2{100 + 90 * static_cast<float>(std::max<std::size_t>(bubble, 1)), 300};
    };
    for (std::size_t i = 0; i < films.size(); ++i) {
        // The picture is a child of the bubble, and it is the bubble that moves.
        Node* bubble = films[i]->parent();
        bubble->stopAllActions();
        bubble->setTag(kBusyTag);
        // Bubble 1 sits 30 above bubble 0, so that the two overlap without sharing a centre.
        bubble->setPosition(placeOf(i) + Vec2{0, i == 1 ? 30.0f : 0});
    }
    const auto pops = [&] { return game.sounds.timesPlayed("BUBBLE POP.mp3"); };
    const auto tapAt = [&](Vec2 point) {
        game.tap(Player::inWindow(point));
        // A pop locks input for a moment. Without this wait the next tap would be swallowed.
        game.wait(0.35f);
    };

    // Halfway between the two centres, so the tap touches both bubbles.
    const Vec2 both = placeOf(0) + Vec2{0, 15};
    game.tap(Player::inWindow(both));
    EXPECT_EQ(pops(), 1);
    EXPECT_FALSE(input().isEnabled());
    game.wait(0.35f);
    EXPECT_THAT(findPictures("Phs1_Common_View_Balloon6.png"), Contains(films[1])) << "the first one goes first";
    tapAt(both);
    EXPECT_EQ(pops(), 2);
    game.tap(Player::inWindow(both));
    EXPECT_EQ(pops(), 2) << "both are spent";
    // A tap that pops nothing takes no lock either, unlike the first one above.
    EXPECT_TRUE(input().isEnabled());

    // Two are gone already, so these eight bring the count to ten.
    for (std::size_t i = 2; i < films.size(); ++i) tapAt(placeOf(i));
    EXPECT_EQ(pops(), 10);
    EXPECT_TRUE(level.isFinished());
    EXPECT_EQ(check_progress_value, 2);
    // The counts of all seven cheers are added up, so it doesn't matter which one a pop plays. Ten
    // pops give three: at the third, sixth and ninth.
    int cheers = game.sounds.timesPlayed("I LOVE BUBBLES .mp3");
    for (const char* praise :
         {"GOOD JOB .mp3", "SUPERB .mp3", "YOU ARE SO CLEVER .mp3", "AMAZING .mp3", "AWEESOME .mp3", "GREAT .mp3"}) {
        cheers += game.sounds.timesPlayed(praise);
    }
    EXPECT_EQ(cheers, 3) << "on every third pop";
}

TEST_F(BathroomTest, EveryBubbleIsDrawnAtItsPicturesOwnSize) {
    for (const auto& [view, picture] : {std::pair{5, "Phs1_Common_View_Balloon6.png"},
                                        {7, "Phs1_Common_View_Balloon1.png"},
                                        {12, "Phs1_Common_View_Balloon6.png"},
                                        {17, "Phs1_Common_View_Balloon1.png"}}) {
        SCOPED_TRACE(view);
        open(view);
        const auto films = findPictures(picture);
        ASSERT_THAT(films, SizeIs(10));
        for (const Sprite* film : films) {
            // The bubble and its picture are both checked, since a scale on either would change
            // the size drawn.
            EXPECT_EQ(film->parent()->scale(), (Vec2{1, 1}));
            EXPECT_EQ(film->scale(), (Vec2{1, 1}));
        }
    }
}

TEST_F(BathroomTest, AShowerThatNeverReachedTheArrowLeavesItBobbingWhenTheDogDrips) {
    const LevelLayer& level = open(3);
    game.press({900, 450});
    ASSERT_TRUE(level.isHolding());
    const Sprite* arrow = findPicture("Arrow_Indication.png");
    // The arrow bobs around 610, 530, so its position is compared with some slack.
    ASSERT_LT(distance(arrow->position(), {610, 530}), 11);

    // The spray lands 140 left of and 50 below the finger: along these rows it wets every drop and stays under the
    // arrow.
    const Vec2 spray{-140, -50};
    for (int pass = 0; pass < 3 && !level.isFinished(); ++pass) {
        for (const float y : {410.0f, 340.0f, 270.0f}) {
            // For the row at 410 the finger goes to 620, 460 and then to 860, 460, which takes the
            // spray from 480 to 720.
            game.slideTo(Vec2{480, y} - spray, 10);
            game.slideTo(Vec2{720, y} - spray, 10);
        }
    }
    ASSERT_TRUE(level.isFinished());
    game.wait(0.5f);
    // Finishing the view must not move or send away an arrow that the shower never touched.
    EXPECT_LT(distance(arrow->position(), {610, 530}), 11);
}

TEST_F(BathroomTest, NoToolCanBeTakenAgainOnItsWayOut) {
    for (const auto& [view, tool] : {std::pair{2, kMop.picture},
                                     {8, "Phs1_BathRoom_ZoomView_Spray2.png"},
                                     {10, "Phs1_ToiletView_Tool2.png"},
                                     {16, "Phs1_BasinView_Cleaner.png"}}) {
        SCOPED_TRACE(tool);
        // Progress would otherwise add up over the four views, and the 2 expected below would hold
        // only for the first.
        check_progress_value = 0;
        const LevelLayer& level = open(view);
        // One attempt of the script may leave some dirt behind, so it is repeated until the view
        // is done.
        while (!level.isFinished()) {
            game.waitForInput();
            Player::script().attempt(player);
        }
        // The tool must still be in sight, or the press below would prove nothing.
        ASSERT_NE(findPicture(tool), nullptr);
        game.press(windowBox(*findPicture(tool)).centre());
        EXPECT_FALSE(level.isHolding());
        game.slideTo(kDesignCentre, 200);
        game.release();
        // The view's progress was counted once, and the late slide added none.
        EXPECT_EQ(check_progress_value, 2);
    }
}

TEST_F(BathroomTest, ATouchOnBothAPropAndTheToolTakesNoLock) {
    const LevelLayer& level = open(4);
    const Vec2 both{920, 336};
    // Makes sure that the point does lie on the prop, so that the prop could have claimed the
    // touch.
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
    // The mop's head is at its position plus the tip, so taking the tip away puts the head on the
    // print.
    game.slideTo(pawPrint - kMop.tip);
    EXPECT_EQ(findPicture("Setting_Menu.png"), nullptr) << "the buttons get out of the way";
    game.release();
    // Input stays locked while the mop travels home, and is back once it has arrived.
    EXPECT_FALSE(input().isEnabled());
    game.wait(0.4f);

    EXPECT_EQ(findPicture(kMop.picture)->position(), (Vec2{890, 400}));
    // A wiped spot shows the bluer tiles, and the margin of 60 rules out a mere shimmer.
    EXPECT_GT(game.pixelAt(pawPrint).blue, dirty.blue + 60);
    EXPECT_NE(findPicture("Setting_Menu.png"), nullptr);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(BathroomTest, AToolWhoseReleaseIsLostToALockGoesHomeAllTheSame) {
    LevelLayer& level = open(2);
    ASSERT_TRUE(player.pickUp(kMop));
    game.slideTo({500, 500});
    // The lock swallows the release that follows, so the tool has to find its way home without
    // one.
    level.lockInput(0.1f);
    game.release();
    game.wait(0.5f);

    EXPECT_FALSE(level.isHolding());
    EXPECT_EQ(findPicture(kMop.picture)->position(), (Vec2{890, 400}));
}

TEST_F(BathroomTest, RubbingBesideTheDirtNeverFinishesAView) {
    const LevelLayer& level = open(2);
    const Rect area{40, 40, 250, 300};
    // How far the mop's head has reached while held.
    Vec2 least{kDesignSize.width, kDesignSize.height};
    Vec2 most;
    game.afterStep = [&] {
        if (!level.isHolding()) return;
        const Vec2 head = findPicture(kMop.picture)->position() + kMop.tip;
        // The smallest and largest coordinates together give the box that the head has covered.
        least = {std::min(least.x, head.x), std::min(least.y, head.y)};
        most = {std::max(most.x, head.x), std::max(most.y, head.y)};
    };
    player.sweep(kMop, area);
    // The callback refers to locals of this test, so it must not stay behind.
    game.afterStep = nullptr;
    EXPECT_FALSE(level.isFinished());
    // Guards the check above, which would also pass if the mop had hardly moved. The head has to
    // come within 1 of each edge: 40 and 290 across, 40 and 340 up.
    EXPECT_TRUE(least.x <= area.x + 1 && least.y <= area.y + 1 && most.x >= area.right() - 1 &&
                most.y >= area.top() - 1)
        << "the mop's head went only from " << least.x << ", " << least.y << " to " << most.x << ", " << most.y;
}

TEST_F(BathroomTest, TheSmellGoesWithThe246thMoveOfTheSpray) {
    const LevelLayer& level = open(8);
    game.press({890, 200});
    for (int move = 1; move <= 246; ++move) {
        // Checked before each move, so 245 moves must not be enough.
        ASSERT_FALSE(level.isFinished()) << move;
        // The finger swings between 110 and 100, so that each step is a real move.
        game.moveFinger({move % 2 == 0 ? 100.0f : 110.0f, 100});
    }
    EXPECT_TRUE(level.isFinished());
    EXPECT_THAT(findPictures("Phs1_BathRoom_ZoomView_Dust.png"), IsEmpty());
}

TEST_F(BathroomTest, TheBackKeyActsAfterTwoSecondsAndSilencesTheShower) {
    openView(game, kBathroom, 3);
    game.pressBack();
    EXPECT_FALSE(director().isChangingScene());
    // The early press neither left the view nor stopped its loop.
    EXPECT_THAT(game.sounds.loops(), ElementsAre("Shower.mp3"));

    game.wait(1.6f);
    game.pressBack();
    // The loop ends with the press itself, before the level screen has come in.
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    EXPECT_NE(game.waitFor<LevelScreen>(), nullptr);
}

}  // namespace
}  // namespace game::test
