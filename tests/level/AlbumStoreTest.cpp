#include "level/AlbumStore.h"

#include <gmock/gmock.h>

#include "support/FileSizeLimit.h"
#include "support/HeadlessGame.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

Image photoOf(int shade) {
    return {8, 8, Color{static_cast<std::uint8_t>(shade), 0, 0}};
}

int shadeOf(const AlbumStore& album, int id) {
    return Image::loadPng(writablePath(album.fileName(id))).value().at(0, 0).red;
}

AlbumStore albumWith(int photos) {
    const AlbumStore album(1);
    for (int i = 0; i < photos; ++i) EXPECT_TRUE(album.add(photoOf(i)));
    return album;
}

TEST(AlbumStore, ReusesTheIdOfADeletedPhotoAtTheEndOfTheListAndKeepsItOverARelaunch) {
    HeadlessGame game;
    const auto album = albumWith(5);
    album.remove(1);
    EXPECT_THAT(album.photos(), ElementsAre(0, 2, 3, 4));
    EXPECT_FALSE(settings().getBool("My_Album_1_1.png"));
    EXPECT_EQ(settings().getInt("Saved_Album_Photo_4_1"), -1);

    ASSERT_TRUE(album.add(photoOf(99)));
    game.relaunch();
    EXPECT_THAT(album.photos(), ElementsAre(0, 2, 3, 4, 1));
    EXPECT_EQ(shadeOf(album, 1), 99);
    EXPECT_TRUE(settings().getBool("My_Album_1_1.png"));
    EXPECT_THAT(AlbumStore(2).photos(), ElementsAre());
}

TEST(AlbumStore, AFullAlbumGivesUpItsOldestPhotoForANewOne) {
    const HeadlessGame game;
    const auto album = albumWith(22);

    ASSERT_THAT(album.photos(), SizeIs(20));
    EXPECT_EQ(album.photos().front(), 2);
    EXPECT_EQ(album.photos().back(), 1);
    EXPECT_EQ(shadeOf(album, 1), 21);
    EXPECT_EQ(settings().getString("Delete1"), "My_Album_1_1.png");
}

TEST(AlbumStore, APhotoThatCannotBeWrittenLeavesAFullAlbumAsItWas) {
    HeadlessGame game;
    const auto album = albumWith(20);
    const auto before = album.photos();
    {
        const FileSizeLimit full(10);
        EXPECT_FALSE(album.add(photoOf(99)));
    }
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("My_Album_0_1.png")));
    EXPECT_EQ(album.photos(), before);
    EXPECT_EQ(shadeOf(album, 0), 0);
}

TEST(AlbumStore, SlotsThatAreAbsentOrHoldNoPhotoIdCountAsEmpty) {
    const HeadlessGame game;
    settings().setInt("Saved_Album_Photo_0_1", 20);
    settings().setInt("Saved_Album_Photo_1_1", -7);
    settings().setString("Saved_Album_Photo_2_1", "3");
    settings().setInt("Saved_Album_Photo_5_1", 4);
    settings().setInt("Saved_Album_Photo_6_1", 4);

    EXPECT_THAT(albumWith(1).photos(), ElementsAre(4, 0));
}

}  // namespace
}  // namespace game::test
