/*
 * Plays the furnishing scene through taps and drags on a headless game, then checks nodes by tag,
 * pictures by file name, played sounds and stored photos. The fixture opens the scene before each
 * of its tests, while the album test builds its own game because the album has to be full before
 * the scene opens. The waits let flights, particles and input locks run out before the next touch
 * or check.
 */
#include <gmock/gmock.h>

#include "decoration/Phase4Dressup.h"
#include "level/AlbumStore.h"
#include "menus/AlbumView.h"
#include "support/FileSizeLimit.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

// tap() sends these points through Player::inWindow(), so an x below zero can still lie on the
// screen.
constexpr Vec2 kChairButton{-46, 450};
constexpr Vec2 kSecondChoice{104, 451};

class Furnishing : public testing::Test {
protected:
    Furnishing() { openScene(game, Phase4Dressup::createScene); }

    static const Node* item(int tag) { return Player::level()->childByTag(tag); }
    void tap(Vec2 point) { game.tap(Player::inWindow(point)); }
    void drag(Vec2 from, Vec2 to) { game.drag(Player::inWindow(from), Player::inWindow(to)); }

    HeadlessGame game;
};

TEST_F(Furnishing, AnItemFliesHomeFromThePanelStaysInTheRoomAndIsGoneInTheBin) {
    tap(kChairButton);
    tap(kSecondChoice);
    game.wait(0.55f);
    EXPECT_EQ(findPicture("Phase_4_Dressup_main_Chair-2.png"), item(1001));
    EXPECT_EQ(item(1001)->position(), (Vec2{834, 195}));

    // The finger grips the chair 105 above its position, yet the chair must end within 1 of the
    // last touch point, not 105 below it.
    drag({834, 300}, {400, 500});
    game.wait(0.6f);
    EXPECT_LT(distance(item(1001)->position(), {400, 500}), 1);
    EXPECT_EQ(item(1000)->position(), (Vec2{834, 195}));

    drag({400, 500}, {245, 74});
    game.wait(1);
    EXPECT_EQ(findPicture("Phase_4_Dressup_main_Chair-2.png"), nullptr);
    EXPECT_EQ(findPicture("Phase_4_Dustbeen_main_1.png"), nullptr);
    EXPECT_EQ(game.sounds.timesPlayed("Put in Toy Box.mp3"), 1);
}

TEST_F(Furnishing, ASpentShineIsRemoved) {
    drag({543, 176}, {500, 400});
    EXPECT_EQ(findAll<ParticleSystem>().size(), 1U);
    game.wait(0.5f);
    EXPECT_THAT(findAll<ParticleSystem>(), testing::IsEmpty());
}

TEST_F(Furnishing, NoChairTakesATablesTag) {
    tap(kChairButton);
    // The first 999 taps use up the tags 1001 to 1999. The two taps left over must add no chair,
    // hence the 999 pictures below.
    for (int chair = 0; chair < 1001; ++chair) {
        tap(kSecondChoice);
        game.wait(0.65f);
    }
    EXPECT_NE(item(1999), nullptr);
    EXPECT_EQ(findPictures("Phase_4_Dressup_main_Chair-2.png").size(), 999U);
}

TEST_F(Furnishing, ATouchOnTheCameraTakesAPhotoAndNotTheChairBehindIt) {
    constexpr Vec2 kCamera{930, 50};
    // Without this overlap the press could not reach the chair anyway, and the test would prove
    // nothing.
    ASSERT_TRUE(item(1000)->contains(kCamera));
    // So that the photo's lock runs across the end of the opening one.
    game.wait(3.2f);
    game.press(Player::inWindow(kCamera));
    EXPECT_FALSE(Player::level()->isHolding());
    game.release();

    game.wait(1.4f);
    EXPECT_NE(find<AlbumView>(), nullptr);
    EXPECT_FALSE(input().isOpen());
    EXPECT_THAT(AlbumStore(kDecoration).photos(), testing::ElementsAre(0));
}

TEST(FurnishingPhotos, AFullAlbumGivesUpNothingForAPhotoThatCannotBeSaved) {
    HeadlessGame game;
    AlbumStore album(kDecoration);
    for (int i = 0; i < AlbumStore::kCapacity; ++i) ASSERT_TRUE(album.add(Image(4, 4)));
    const std::vector<int> kAll = album.photos();
    openScene(game, Phase4Dressup::createScene);
    EXPECT_EQ(album.photos(), kAll) << "entering takes no photo";

    {
        // The limit lasts only for this block, so the photo taken further down can be saved.
        const FileSizeLimit nearlyFull(kRoomForSettings);
        game.tapPicture("Setting_camera.png");
        game.wait(1.5f);
    }
    EXPECT_THAT(game.takeErrors(), testing::SizeIs(1));
    EXPECT_THAT(
        game.host.messages,
        testing::ElementsAre("The photo could not be saved. The system lets the game write no file that large."));
    EXPECT_EQ(album.photos(), kAll);
    EXPECT_EQ(find<AlbumView>(), nullptr);

    game.tapPicture("Setting_camera.png");
    // The newest photo takes over the number of the oldest, so the album stays at its capacity.
    EXPECT_EQ(album.photos().back(), kAll.front()) << "the oldest makes way";
    EXPECT_EQ(album.photos().size(), kAll.size());
}

}  // namespace
}  // namespace game::test
