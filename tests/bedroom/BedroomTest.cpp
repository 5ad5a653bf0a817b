/*
 * Plays the bedroom level in a headless game, from single drops and taps up to the whole level and
 * the photo at its end. A test opens a view by its number, moves the finger and then compares
 * positions, pixels, sounds and the input lock with what the view should show. Tests about things
 * still on their way in call openView() directly, because the fixture's open() waits until they
 * have arrived. The photo tests also look into the album store, which shows what was filed on
 * disk.
 */
#include <gmock/gmock.h>

#include "level/AlbumStore.h"
#include "level/Motions.h"
#include "menus/AlbumView.h"
#include "menus/LevelScreen.h"
#include "shell/Routes.h"
#include "support/BedroomScript.h"
#include "support/FileSizeLimit.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"
#include "support/SeenDirt.h"
#include "support/ViewContents.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kBall = "Phs2_MainView_Zoom_Object1.png";
constexpr const char* kPillow = "Phs2_BedView_Pillow1.png";
constexpr const char* kTeddy = "Phs2_BedView_Teddy1.png";
// Pressed to take the teddy, and read as a pixel to tell whether her arm is full.
constexpr Vec2 kInTheGirlsArm{180, 205};
constexpr const char* kCamera = "Setting_camera.png";
constexpr Vec2 kCameraPlace{1045, 100};  // in the decorated room, whose layer is narrowed

class BedroomTest : public testing::Test {
protected:
    /// Once its things have come in.
    LevelLayer& open(int view) {
        // Progress is global, so it starts from 0 for each view that a test opens.
        check_progress_value = 0;
        LevelLayer& level = openView(game, kBedroom, view);
        game.wait(2);
        return level;
    }

    /// In the decorated room, between two points of its layer.
    void drag(Vec2 from, Vec2 to) {
        // The points are the layer's own, while the finger moves in the window.
        game.drag(Player::inWindow(from), Player::inWindow(to));
        // Leaves time for the dropped thing to settle before its position is read.
        game.wait(0.5f);
    }

    HeadlessGame game;
    Player player{game};
    AlbumStore album{kBedroom};
};

TEST_F(BedroomTest, IsPlayedFromItsCardToAPhotoAndOnToTheKitchen) {
    enterLevel(game, kBedroom);
    ASSERT_TRUE(player.playLevel());

    EXPECT_EQ(Phase2_Level, 18);
    EXPECT_EQ(check_progress_value, 32);
    EXPECT_EQ(player.stickerWallsSeen, 1);
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    const Image photo = Image::loadPng(writablePath("My_Album_0_2.png")).value();
    const Vec2 onTheBar{560, 710};
    // The photo's rows count from the top and the window's from the bottom, so height 710 is row
    // 768 - 710 = 58.
    EXPECT_NEAR(photo.at(560, 768 - 710).green, game.pixelAt(onTheBar).green, 4) << "this photo shows the progress bar";

    // An empty layer is enough here, since waitFor() finds it by its type.
    struct Kitchen : Layer {};
    routes.kitchen = [] { return Scene::holding(make<Kitchen>()); };
    game.tapPicture("Setting_nxt.png");
    EXPECT_NE(game.waitFor<Kitchen>(), nullptr);
}

TEST_F(BedroomTest, FollowsTheBathroom) {
    openView(game, kBathroom, 18);
    // With no bedroom view counted, the button has to lead to view 1.
    Phase2_Level = 0;
    game.tapPicture("Setting_nxt.png");
    game.wait(1.5f);

    EXPECT_EQ(which_level, kBedroom);
    EXPECT_EQ(Player::level()->viewNumber(), 1);
}

TEST_F(BedroomTest, ALockTakenAtTheEndOfAViewEndsWithThatView) {
    openView(game, kBedroom, 1);
    // Chosen so that the tap comes just before the view ends by itself, as the wait of at most
    // 0.25 seconds below confirms.
    game.wait(5.3f);
    game.tapPicture(kBall);
    ASSERT_EQ(game.sounds.timesPlayed("Ball Tap.mp3"), 1);
    ASSERT_TRUE(game.waitUntil([] { return director().isChangingScene(); }, 0.25f));

    game.wait(0.3f);
    // Had the tap's lock outlived its view, its end would have switched input on in the middle of
    // the change.
    EXPECT_FALSE(input().isEnabled());
    EXPECT_EQ(check_progress_value, 0);
}

TEST_F(BedroomTest, AToyOnItsWayIntoTheBoxCannotBeCaught) {
    // The drop's lock ends with the view's first, while the ball is still in the air.
    const LevelLayer& level = openView(game, kBedroom, 2);
    // Opened without the usual two seconds, since the drop has to fall at the very end of the
    // view's own opening lock.
    game.wait(0.4f);
    game.press(findPicture(kBall)->position());
    game.moveFinger(kOverTheToyBox);
    game.wait(0.85f);
    game.release();
    game.waitForInput();
    // The ball must still be in the air, or the second press would have nothing to catch.
    ASSERT_NE(findPicture(kBall), nullptr);

    game.press(findPicture(kBall)->position());
    EXPECT_FALSE(level.isHolding());
    game.moveFinger(kOverTheToyBox);
    game.release();
    // One sound means that the ball went into the box once, by the first drop.
    EXPECT_EQ(game.sounds.timesPlayed("Put in Toy Box.mp3"), 1);
}

TEST_F(BedroomTest, AWrongDropGoesHome) {
    // One wrong drop: where the finger lets go, the shadow that marks the empty place if there is
    // one, and how often the wrong sound is heard.
    struct Case {
        int view;
        const char* picture;
        Vec2 finger;
        const char* shadow = nullptr;
        int complaints = 0;
    };
    for (const Case& drop : {Case{2, kBall, {300, 600}, "Phs2_MainView_Zoom_Object1_shadow.png"},
                             Case{10, kPillow, {715, 335}, nullptr, 1},  // on the other pillow's ring
                             Case{11, "Phs2_BedView_Clock.png", {600, 400}, "Phs2_BedView_Clock_Shadow.png"},
                             Case{15, "Phs2_Dressing_Table_Objects4.png", {100, 600}}}) {
        SCOPED_TRACE(drop.picture);
        open(drop.view);
        // Sounds of the earlier cases would otherwise count towards this one.
        game.sounds.played.clear();
        const Sprite& piece = *findPicture(drop.picture);
        const Vec2 home = piece.position();
        const auto showsShadow = [&] { return drop.shadow != nullptr && findPicture(drop.shadow) != nullptr; };

        game.press(home);
        game.slideTo(drop.finger);
        // A held piece hangs 80 above the finger: with the finger at 300, 600 the ball is at 300,
        // 680.
        EXPECT_LT(distance(piece.position(), drop.finger + Vec2{0, 80}), 1);
        // The shadow is hidden while the piece is carried, and must be back once it has gone home.
        EXPECT_FALSE(showsShadow());
        game.release();
        game.wait(0.4f);

        // Compared exactly, since the way home has to end on the very spot it started from.
        EXPECT_EQ(piece.position(), home);
        EXPECT_EQ(showsShadow(), drop.shadow != nullptr);
        EXPECT_EQ(game.sounds.timesPlayed("wrong tap.mp3"), drop.complaints);
    }
}

TEST_F(BedroomTest, APillowCaughtOnItsWayInStaysInTheHandAndOncePlacedStaysOnTheBed) {
    // Not through open(), whose wait would let the pillow arrive before it can be caught.
    const LevelLayer& level = openView(game, kBedroom, 10);
    ASSERT_TRUE(
        game.waitUntil([] { return findPicture(kPillow) != nullptr && findPicture(kPillow)->position().x > 50; }));
    const Sprite& pillow = *findPicture(kPillow);
    game.press(pillow.position());
    game.moveFinger({450, 320});
    // Long enough for the pillow's way in to pull it out of the hand, if that motion were still
    // running.
    game.wait(1);
    game.release();
    // The finger at 450, 320 holds the pillow at 450, 400. The release moves it on to its exact
    // place on the bed.
    EXPECT_EQ(pillow.position(), (Vec2{435, 415}));

    game.waitForInput();
    game.press(pillow.position());
    // A placed pillow can't be picked up again, even though input is open.
    EXPECT_FALSE(level.isHolding());
}

TEST_F(BedroomTest, ATeddyTakenBeforeTheGirlArrivesGoesBackIntoHerArms) {
    open(12);
    // Pressed before she has come to rest, so there is no arm in sight at this point yet.
    game.press(kInTheGirlsArm);
    game.slideTo({575, 190});
    EXPECT_NE(findPicture(kTeddy), nullptr);
    game.release();
    game.wait(0.3f);
    // The teddy has no picture of its own while she holds it, so finding none means that it is
    // back with her.
    EXPECT_EQ(findPicture(kTeddy), nullptr);

    // Gives her time to arrive, so that the pixel read next is the teddy's fur.
    game.wait(3);
    const Color fur = game.pixelAt(kInTheGirlsArm);
    game.drag(kInTheGirlsArm, {575, 190});
    EXPECT_EQ(findPicture(kTeddy)->position(), (Vec2{575, 310}));
    // The same pixel is read before and after the teddy is taken. Brighter blue by more than 30
    // means that the fur is gone from it.
    EXPECT_GT(game.pixelAt(kInTheGirlsArm).blue, fur.blue + 30) << "her arm was full, and is now empty";
}

TEST_F(BedroomTest, TheDryerReachesAllTheDustWhereverItIsTaken) {
    // The three grips are far apart, yet the same sweep must clean the view from each. The air
    // therefore can't depend on where the dryer was taken.
    for (const Vec2 grip : {Vec2{760, 330}, Vec2{930, 180}, Vec2{1015, 420}}) {
        const LevelLayer& level = open(9);
        game.press(grip);
        // Two sweeps, which keep clear of the window's edges.
        for (const Vec2 turn : {Vec2{980, 290}, Vec2{250, 290}, Vec2{250, 170}, Vec2{980, 170}}) game.slideTo(turn, 10);
        game.release();
        EXPECT_TRUE(level.isFinished()) << grip.x;
        // The dryer's sound has to stop with the release.
        EXPECT_THAT(game.sounds.loops(), IsEmpty());
    }
}

TEST_F(BedroomTest, TheLitterAtTheRightOfTheBedCanBeBlownAwayFromInsideTheWindow) {
    const LevelLayer& level = open(9);
    game.press({930, 300});
    // Two strokes up and down near the right edge, the first at 1022 and the second a little
    // further in.
    for (const float x : {1022.0f, 990.0f}) {
        game.slideTo({x, 360}, 10);
        game.slideTo({x, 40}, 10);
    }
    // The litter on the left has not been touched, so the view must still be open and some dirt
    // must remain.
    ASSERT_FALSE(level.isFinished());
    const auto dirt = seenDirt(game);
    // The largest element of an empty range is undefined, so this has to stop the test first.
    ASSERT_FALSE(dirt.empty());
    const float rightmost = std::ranges::max(dirt, {}, &Vec2::x).x;
    EXPECT_LT(rightmost, 900) << "none is left beyond the air's reach";
    game.release();
}

TEST_F(BedroomTest, TheBedsCanvasHoldsTheLitterItself) {
    open(9);
    EXPECT_THAT(picturesInSight(),
                ElementsAre("Phs2_BedView_Bg2.png", "Phs2_BedView_Dryer.png", "Phs2_MainView_Dust.png"));
    EXPECT_TRUE(canvasHolds({{.picture = "Phs2_MainView_Dust.png", .position = {590, 150}, .scale = {0.85f, 1}}}));
}

TEST_F(BedroomTest, AJewelThatIsOnlyTappedStaysOnTheTable) {
    open(15);
    // Again and again, since the ring over the drawer swells and shrinks.
    for (int tap = 0; tap < 21; ++tap) {
        // The taps go round jewels 4, 5 and 7, so each one gets seven of the 21, at different
        // sizes of the ring.
        const std::string jewel = format("Phs2_Dressing_Table_Objects%d.png", std::array{4, 5, 7}.at(tap % 3));
        game.tapPicture(jewel);
        // A tap may lock input, and the next one would then be lost.
        game.waitForInput();
        ASSERT_NE(findPicture(jewel), nullptr);
    }
}

TEST_F(BedroomTest, AJewelPutAwayLeavesTheTableAndNothingTakesItsPlace) {
    open(15);
    for (const int number : {1, 6}) {
        // The point lies on the drawer, so both jewels are put away and 2, 3, 4, 5 and 7 are left.
        player.dragTo(*findPicture(format("Phs2_Dressing_Table_Objects%d.png", number)), {535, 150});
        game.waitForInput();
    }
    auto pictures = picturesInSight();
    pictures.erase("Indication.png");  // the drawer's ring, which fades in and out
    EXPECT_THAT(pictures, ElementsAre("Phs2_Dressing_Table_BG2.png", "Phs2_Dressing_Table_Objects2.png",
                                      "Phs2_Dressing_Table_Objects3.png", "Phs2_Dressing_Table_Objects4.png",
                                      "Phs2_Dressing_Table_Objects5.png", "Phs2_Dressing_Table_Objects7.png"));
}

TEST_F(BedroomTest, TheBedBehindTheGirlHasTheFirstPillowOnTheRight) {
    open(12);
    struct Case {
        const char* picture;
        Vec2 position;
    };
    for (const Case& pillow : {Case{kPillow, {843, 357}}, Case{"Phs2_BedView_Pillow2.png", {590, 359}}}) {
        SCOPED_TRACE(pillow.picture);
        const Sprite* sprite = findPicture(pillow.picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->position(), pillow.position);
        // Only the width carries the extra factor, which makes up for the layer's own sideways
        // stretch.
        EXPECT_NEAR(sprite->scale().x, 0.8f * kNarrowPicture, 1e-4f);
        EXPECT_NEAR(sprite->scale().y, 0.8f, 1e-4f);
    }
}

TEST_F(BedroomTest, HeartBubblesAndTheirPuffsAreNotNarrowed) {
    constexpr const char* kHeart = "Phs1_Common_View_Balloon1.png";
    // Whichever way a heart has turned by now.
    const auto areaScale = [](const Node& node) {
        const Transform toWindow = node.toWorld();
        // The determinant is the factor by which areas grow. Turning leaves it at 1, since cos² +
        // sin² = 1, while narrowing in one direction would lower it.
        return std::abs(toWindow.xAxis.x * toWindow.yAxis.y - toWindow.xAxis.y * toWindow.yAxis.x);
    };
    for (const int view : {8, 17}) {
        SCOPED_TRACE(view);
        open(view);
        const auto hearts = findPictures(kHeart);
        ASSERT_THAT(hearts, SizeIs(10));
        for (const Sprite* heart : hearts) EXPECT_NEAR(areaScale(*heart), 1, 1e-3f);

        game.tapPicture(kHeart);
        game.wait(0.2f);
        const Sprite* puff = findPicture("Monster1_right.png");
        ASSERT_NE(puff, nullptr);
        // The puff has no stretch to make up for either, so both its factors are the same.
        EXPECT_EQ(puff->scale(), (Vec2{0.6f, 0.6f}));
    }
}

TEST_F(BedroomTest, ATargetRingLooksRoundAndStillCatchesInItsWholeBox) {
    open(15);
    ASSERT_TRUE(game.waitUntil([] { return findPicture("Indication.png") != nullptr; }));
    Sprite& ring = *findPicture("Indication.png");
    // The ring swells and fades. Stopping it at full size and opacity makes its pixels
    // predictable.
    ring.stopAllActions();
    ring.setOpacity(255);
    ring.setScale(1);
    const auto isYellowAt = [&](Vec2 offset) {
        const Color color = game.pixelAt(ring.position() + offset);
        return color.red > 240 && color.green > 200 && color.blue < 120;
    };
    // Between two of the white dots on its band, which is 53 from its centre.
    for (const Vec2 onTheBand : {Vec2{52, 10}, Vec2{-52, 10}, Vec2{10, 52}}) {
        // The point 52, 10 is about 52.95 from the centre and so lies on the band. Only its
        // sideways part is scaled, as the layer is.
        EXPECT_TRUE(isYellowAt({onTheBand.x * kWideLayerScale, onTheBand.y})) << onTheBand.x;
    }
    // Only the look was corrected: the box that catches a drop keeps its full width.
    EXPECT_EQ(ring.boundingBox().width, 130);
}

TEST_F(BedroomTest, EachCurtainOpensOnceHoweverOftenItIsTapped) {
    const LevelLayer& level = open(16);
    // The repeated taps must neither open this curtain again nor count for the other one.
    for (int tap = 0; tap < 3; ++tap) game.tap({50, 400});
    EXPECT_FALSE(level.isFinished());
    for (int tap = 0; tap < 3; ++tap) game.tap({1000, 400});
    game.wait(2.1f);

    const auto curtains = findPictures("Phs2_Window_View_Curtain.png");
    // Both curtains end beyond the window's sides, the first on the right and the second on the
    // left.
    EXPECT_NEAR(curtains.at(0)->position().x, 1250, 1);
    EXPECT_NEAR(curtains.at(1)->position().x, -220, 1);
    // Six taps, but the view's progress is counted once.
    EXPECT_EQ(check_progress_value, 2);
}

TEST_F(BedroomTest, TheVacuumHumsWhileItIsHeldAndTheClockTicksUntilItsViewIsLeft) {
    open(3);
    game.press({900, 400});
    EXPECT_THAT(game.sounds.loops(), ElementsAre("Vaccume Cleaner.mp3"));
    game.release();
    EXPECT_THAT(game.sounds.loops(), IsEmpty());

    open(11);
    EXPECT_THAT(game.sounds.loops(), ElementsAre("Clock Tap.mp3"));
    game.pressBack();
    // The ticking stops with the key press, while the level screen is still to come.
    EXPECT_THAT(game.sounds.loops(), IsEmpty());
    EXPECT_NE(game.waitFor<LevelScreen>(), nullptr);
}

TEST_F(BedroomTest, AFullAlbumLosesItsOldestPhotoOnlyWhenANewOneIsWritten) {
    // Tiny pictures fill the album quickly, since only their number matters here.
    for (int i = 0; i < AlbumStore::kCapacity; ++i) ASSERT_TRUE(album.add(Image(4, 4)));
    const std::vector<int> stored = album.photos();
    open(18);
    EXPECT_THAT(album.photos(), ElementsAreArray(stored)) << "entering takes nothing";

    {
        // The limit lasts to the end of this block. It leaves room for the settings but not for a
        // photo, so only writing the photo fails.
        const FileSizeLimit nearlyFull(kRoomForSettings);
        game.tapPicture(kCamera);
        game.wait(1.5f);
    }
    EXPECT_THAT(game.takeErrors(), SizeIs(1));
    EXPECT_THAT(game.host.messages,
                ElementsAre("The photo could not be saved. The system lets the game write no file that large."));
    // The oldest photo must not be given up before the new one is on disk.
    EXPECT_THAT(album.photos(), ElementsAreArray(stored)) << "a photo that was not written is not filed";
    EXPECT_EQ(find<AlbumView>(), nullptr);
    // The camera has to come back after the failure, or the second try below could not be made.
    ASSERT_NE(findPicture(kCamera), nullptr);

    game.tapPicture(kCamera);
    std::vector<int> next(stored.begin() + 1, stored.end());
    // The new photo takes over the number of the one it pushes out, at the end of the list: 0, 1,
    // 2 would become 1, 2, 0.
    next.push_back(stored.front());
    EXPECT_THAT(album.photos(), ElementsAreArray(next));
    EXPECT_NE(game.waitFor<AlbumView>(), nullptr);
}

TEST_F(BedroomTest, OnlyATapOnTheCameraInSightTakesAPhoto) {
    open(18);
    const char* pot = "Phs1_Bath_Decoration_Big_FlowerPot1.png";
    // The pot hangs 70 above the finger, so letting go at 1045, 30 leaves it right over the camera
    // at 1045, 100.
    drag({370, 450}, kCameraPlace - Vec2{0, 70});
    drag(kCameraPlace, {500, 300});
    // The second drag starts on the camera's place and ends at 500, 300, again with the pot 70
    // higher.
    EXPECT_EQ(findPicture(pot)->position(), (Vec2{500, 370})) << "the touch took the pot over the camera";
    EXPECT_THAT(album.photos(), IsEmpty());

    game.tapPicture(kCamera);
    ASSERT_NE(game.waitFor<AlbumView>(), nullptr);
    game.tap(Player::inWindow({1030, 85}));  // the album's home button, over the hidden camera
    EXPECT_NE(game.waitFor<LevelScreen>(), nullptr);
    // The tap on the home button must not reach the camera beneath it, so there is still one click
    // and one photo.
    EXPECT_EQ(game.sounds.timesPlayed("CAMERA CLICK.mp3"), 1);
    EXPECT_THAT(album.photos(), SizeIs(1));
}

}  // namespace
}  // namespace game::test
