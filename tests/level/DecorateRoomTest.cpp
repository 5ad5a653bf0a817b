/*
 * Plays the last view of the bathroom, where ornaments are dragged from a panel into the room and
 * the camera puts a photo of it into the album. The tests check where ornaments end up, what the
 * photo shows, and which touches the camera and the album may take. Game and album work on the
 * same settings and files, so a photo taken by a tap appears in the fixture's album. Time matters
 * too: the entry and the camera both lock the input for a while.
 */
#include <gmock/gmock.h>

#include "level/AlbumStore.h"
#include "menus/AlbumView.h"
#include "menus/LevelScreen.h"
#include "support/FileSizeLimit.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kCamera = "Setting_camera.png";
constexpr const char* kFirstPot = "Phs1_Bath_Decoration_Big_FlowerPot1.png";
constexpr const char* kSecondCurtain = "Phs1_Bath_Decoration_Big_Curtain2.png";
constexpr Vec2 kSecondVariant{110, 440};
constexpr Vec2 kCameraPlace{1045, 100};

class DecorateRoomTest : public testing::Test {
protected:
    void open() {
        openView(game, kBathroom, 18);
        game.wait(2);
    }

    void drag(Vec2 from, Vec2 to) {
        game.drag(Player::inWindow(from), Player::inWindow(to));
        game.wait(0.5f);
    }

    /// Those in the room, without the ones on the panel's buttons.
    static std::vector<Vec2> placesOf(const char* picture) {
        std::vector<Vec2> places;
        for (const Sprite* sprite : findPictures(picture)) {
            const Vec2 place = sprite->position();
            // Rounded, so that positions reached by float arithmetic can be compared with whole
            // numbers. Sprites on buttons have another parent than the level.
            if (sprite->parent() == Player::level()) places.push_back({std::round(place.x), std::round(place.y)});
        }
        return places;
    }

    HeadlessGame game;
    AlbumStore album{kBathroom};
};

TEST_F(DecorateRoomTest, AnOrnamentStaysWhereItIsDroppedLeavesThePanelAndVanishesInTheDustbin) {
    open();
    // The ornament hangs 70 above the finger: let go at y 300, it lies at 370.
    drag(kSecondVariant, {400, 300});
    EXPECT_THAT(placesOf(kSecondCurtain), ElementsAre(Vec2{400, 370}));

    drag({400, 450}, {500, 500});
    EXPECT_THAT(placesOf(kSecondCurtain), ElementsAre(Vec2{400, 370})) << "a curtain is not taken by its middle";

    // Taken by its drape this time. A drop on the panel does not leave it there but puts it at
    // (671, 378) in the room.
    drag({300, 370}, {100, 200});
    EXPECT_THAT(placesOf(kSecondCurtain), ElementsAre(Vec2{671, 378}));

    // This point lies on both the curtain and the flower pot.
    drag({780, 335}, {825, 80});
    EXPECT_THAT(placesOf(kSecondCurtain), IsEmpty()) << "of two that overlap, the one dropped last is taken";
    EXPECT_THAT(placesOf(kFirstPot), SizeIs(1));
    EXPECT_EQ(game.sounds.timesPlayed("Put in Toy Box.mp3"), 1);
}

TEST_F(DecorateRoomTest, EnteringWithAFullAlbumEvictsNothing) {
    for (int i = 0; i < AlbumStore::kCapacity; ++i) ASSERT_TRUE(album.add(Image(4, 4)));
    open();
    EXPECT_THAT(album.photos(), SizeIs(20));
    // The id of the oldest photo is already chosen for the next one, but the photo itself goes
    // only when a new one is taken.
    EXPECT_EQ(Player::level()->Get_File_Name(), "My_Album_0_1.png");
}

TEST_F(DecorateRoomTest, ThePhotoShowsTheRoomWithoutCameraOrProgressLayerAndUnsqueezed) {
    open();
    const Color potOnScreen = game.pixelAt(Player::inWindow({800, 290}));
    const Color barOnScreen = game.pixelAt({560, 710});
    const Color cameraOnScreen = game.pixelAt(Player::inWindow(kCameraPlace));
    // Stands for a scene that is squeezed on the screen. The photo must be taken at full height,
    // and the scale must be back afterwards.
    director().runningScene()->setScaleY(0.9f);
    game.tapPicture(kCamera);
    EXPECT_EQ(director().runningScene()->scale().y, 0.9f);

    const Image photo = Image::loadPng(writablePath("My_Album_0_1.png")).value();
    ASSERT_EQ(std::pair(photo.width, photo.height), std::pair(1024, 768));
    // Rows of the image count from the top and window points from the bottom, hence 768 less y.
    // The layer's x 800 falls on column 742, and the camera's 1045 on 938.
    EXPECT_NEAR(photo.at(742, 768 - 290).green, potOnScreen.green, 12);
    EXPECT_NE(photo.at(560, 768 - 710), barOnScreen);
    EXPECT_NE(photo.at(938, 768 - 100), cameraOnScreen);
}

TEST_F(DecorateRoomTest, APhotoThatCannotBeSavedIsToldAndTheCameraComesBack) {
    open();
    {
        // Leaves room for the settings but not for the photo, so a single error is logged.
        const FileSizeLimit nearlyFull(kRoomForSettings);
        game.tapPicture(kCamera);
        game.wait(1.5f);
    }

    EXPECT_THAT(game.takeErrors(), SizeIs(1));
    EXPECT_THAT(game.host.messages,
                ElementsAre("The photo could not be saved. The system lets the game write no file that large."));
    EXPECT_THAT(album.photos(), IsEmpty());
    EXPECT_EQ(find<AlbumView>(), nullptr);
    EXPECT_NE(findPicture("Setting_Menu.png"), nullptr);

    game.tapPicture(kCamera);
    EXPECT_THAT(album.photos(), SizeIs(1));
}

TEST_F(DecorateRoomTest, ATouchThatTakesAnOrnamentFromTheCameraTakesNoPhoto) {
    open();
    // The finger stops 70 below the camera, which puts the lifted pot right over it. The next
    // press at the camera's place then has to take the pot.
    drag({800, 335}, kCameraPlace - Vec2{0, 70});
    drag(kCameraPlace, {500, 300});

    EXPECT_THAT(placesOf(kFirstPot), ElementsAre(Vec2{500, 370}));
    EXPECT_THAT(album.photos(), IsEmpty());
}

TEST_F(DecorateRoomTest, NothingIsPlayedBetweenTheClickAndTheAlbumWhenAnEarlierLockEnds) {
    const LevelLayer& level = openView(game, kBathroom, 18);
    game.wait(1.2f);  // the entry lock's timer is still pending
    game.tapPicture(kCamera);
    // Returns when the entry's timer gives the input back, although the camera has locked it
    // since. The album is not up yet, so the press below falls into that gap.
    game.waitForInput();
    ASSERT_EQ(find<AlbumView>(), nullptr);

    game.press(Player::inWindow({800, 335}));
    EXPECT_FALSE(level.isHolding());
    game.release();
    EXPECT_EQ(findPicture("Setting_Menu.png"), nullptr);
}

TEST_F(DecorateRoomTest, TheAlbumsHomeButtonDoesNotFireTheHiddenCameraUnderIt) {
    open();
    game.tapPicture(kCamera);
    ASSERT_NE(game.waitFor<AlbumView>(), nullptr);
    // The album's home button lies over the camera at (1045, 100). A second camera sound would
    // show that the touch went through to it.
    game.tap(Player::inWindow({1030, 85}));

    EXPECT_NE(game.waitFor<LevelScreen>(), nullptr);
    EXPECT_EQ(game.sounds.timesPlayed("CAMERA CLICK.mp3"), 1);
}

}  // namespace
}  // namespace game::test
