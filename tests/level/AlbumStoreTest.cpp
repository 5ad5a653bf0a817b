/*
 * Checks how the photos of one level are listed in the settings and kept as files, and how the two
 * are brought together again when they disagree. Each photo is a small image whose red value tells
 * it apart, so a test can prove which picture a file holds after deletions, evictions and
 * relaunches. Failures are provoked with a limit on file size, a damaged settings file or a pipe
 * in its place. A relaunch makes the game read its settings from the disk again, so it separates
 * what was stored from what was only remembered.
 */
#include "level/AlbumStore.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/FileSizeLimit.h"
#include "support/HeadlessGame.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The shade goes into a byte, so it must lie between 0 and 255 to be read back unchanged.
Image photoOf(int shade) {
    return {8, 8, Color{static_cast<std::uint8_t>(shade), 0, 0}};
}

int shadeOf(const AlbumStore& album, int id) {
    return Image::loadPng(writablePath(album.fileName(id))).value().at(0, 0).red;
}

AlbumStore albumWith(int photos) {
    const AlbumStore album(1);
    // Up to the capacity of 20, photo i gets id i and shade i, which lets later checks compare the
    // shade with the id. EXPECT is used because ASSERT cannot return from a function that yields a
    // value.
    for (int i = 0; i < photos; ++i) EXPECT_TRUE(album.add(photoOf(i)));
    return album;
}

TEST(AlbumStore, ReusesTheIdOfADeletedPhotoAtTheEndOfTheListAndKeepsItOverARelaunch) {
    HeadlessGame game;
    const auto album = albumWith(5);
    album.remove(1);
    EXPECT_THAT(album.photos(), ElementsAre(0, 2, 3, 4));
    EXPECT_FALSE(settings().getBool("My_Album_1_1.png"));
    // The later photos moved up by one slot, so the fifth slot is now marked as empty with -1.
    EXPECT_EQ(settings().getInt("Saved_Album_Photo_4_1"), -1);

    // Id 1 is the lowest free one and is given out again, but its place in the list is the end:
    // the order tells the age, not the id.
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

    // Photos 0 to 19 fill the album. The 21st evicts id 0 and takes it over, and the 22nd does so
    // with id 1, so the list runs from 2 to 1 and id 1 holds shade 21.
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
        // Ten bytes are too few for any PNG. The new photo would have taken id 0 from the oldest
        // one, whose file must survive the failed attempt.
        const FileSizeLimit full(10);
        EXPECT_FALSE(album.add(photoOf(99)));
    }
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("My_Album_0_1.png")));
    EXPECT_EQ(album.photos(), before);
    EXPECT_EQ(shadeOf(album, 0), 0);
}

TEST(AlbumStore, APhotoWhoseListingCannotBeStoredIsNotKept) {
    // Settings far larger than a photo: a limit on the size of a file lets the photo be written, and not its listing.
    constexpr rlim_t kLargerThanAPhoto = 64 << 10;
    for (const int photos : {1, 20}) {
        SCOPED_TRACE(format("%d photos", photos));
        HeadlessGame game;
        const auto album = albumWith(photos);
        // 128 KiB of padding against a limit of 64 KiB. It is flushed before the limit is set, so
        // only the listing of the new photo fails.
        settings().setString("padding", std::string(2 * kLargerThanAPhoto, 'p'));
        settings().flush();
        game.step();
        const auto before = album.photos();
        const int next = album.nextId();
        // With 1 photo the next id is unused and there is no file; with 20 it is that of the
        // oldest photo. The comparison after the relaunch covers both, as an absent file reads as
        // empty.
        const auto photoThere = engine::readFile(writablePath(album.fileName(next)), engine::OnFailure::KeepQuiet);
        {
            const FileSizeLimit full(kLargerThanAPhoto);
            EXPECT_FALSE(album.add(photoOf(99)));
        }
        EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("settings.json: cannot be written")));
        EXPECT_EQ(album.photos(), before);
        game.relaunch();
        EXPECT_EQ(album.photos(), before);
        EXPECT_EQ(engine::readFile(writablePath(album.fileName(next)), engine::OnFailure::KeepQuiet), photoThere)
            << "the photo that was there, or none";
    }
}

TEST(AlbumStore, NoPhotoIsTakenWhileItsListingCannotBeKept) {
    HeadlessGame game;
    game.step();  // which stores what the launch set
    std::filesystem::remove(writablePath("settings.json"));
    // A named pipe is no regular file, so the settings can be neither read nor replaced.
    ASSERT_EQ(mkfifo(writablePath("settings.json").c_str(), 0600), 0);
    game.relaunch();
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("settings.json: is no file")));
    const AlbumStore album(1);
    EXPECT_FALSE(album.add(photoOf(1)));
    EXPECT_THAT(album.photos(), ElementsAre());
    for (const auto& entry : std::filesystem::directory_iterator(writablePath(""))) {
        EXPECT_EQ(entry.path().filename(), "settings.json") << "nothing written";
    }
}

TEST(AlbumStore, PhotosThatLostTheirListingAreFoundAgainOldestFirstAndNeverOverwritten) {
    HeadlessGame game;
    const auto album = albumWith(3);
    // Taken in the order 2, 0, 1 as the files tell.
    const auto now = std::filesystem::file_time_type::clock::now();
    // Pairs of id and age in hours: 2 is the oldest and 1 the newest.
    for (const auto& [id, age] : {std::pair{2, 3}, {0, 2}, {1, 1}}) {
        std::filesystem::last_write_time(writablePath(album.fileName(id)), now - std::chrono::hours(age));
    }
    ASSERT_TRUE(engine::writeFile(writablePath("settings.json"), "{\"damaged"));
    game.relaunch();
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("settings.json: is damaged")));
    AlbumStore::setUpOnce();
    EXPECT_THAT(album.photos(), ElementsAre(2, 0, 1));
    // The listing was lost, yet the new photo gets id 3, because the files of 0 to 2 are still
    // there.
    ASSERT_TRUE(album.add(photoOf(50)));
    EXPECT_THAT(album.photos(), ElementsAre(2, 0, 1, 3));
    for (const int id : {0, 1, 2}) EXPECT_EQ(shadeOf(album, id), id) << "photo " << id;
}

TEST(AlbumStore, AListingThatLostSomePhotosListsThemBeforeItTakesANewOne) {
    HeadlessGame game;
    const auto album = albumWith(3);
    ASSERT_TRUE(engine::writeFile(writablePath("settings.json"),
                                  R"({"IsAlbumSet": true, "Saved_Album_Photo_0_1": 1, "My_Album_1_1.png": true})"));
    game.relaunch();
    // Only id 1 is listed, but 0 and 2 have files and so are not free.
    EXPECT_EQ(album.nextId(), 3);
    ASSERT_TRUE(album.add(photoOf(50)));
    EXPECT_THAT(album.photos(), ElementsAre(1, 0, 2, 3));
    for (const int id : {0, 1, 2}) EXPECT_EQ(shadeOf(album, id), id) << "photo " << id;
    EXPECT_EQ(shadeOf(album, 3), 50);
}

TEST(AlbumStore, ValuesOfTheWrongTypeDeleteNoPhotoAndAreFoundAgain) {
    // Three photos, of which the first has lost its listing: its slot holds its id as text.
    constexpr const char* kSettings = R"({"IsAlbumSet": %s, "My_Album_0_1.png": %s, "Saved_Album_Photo_0_1": "0",
        "Saved_Album_Photo_1_1": 1, "My_Album_1_1.png": true, "Saved_Album_Photo_2_1": 2, "My_Album_2_1.png": true})";
    // Each as the settings file may hold it, where a bool belongs.
    for (const char* wrong : {"1", "0", "\"false\"", "\"\"", "null", "0.0", "[false]", "{}"}) {
        SCOPED_TRACE(wrong);
        HeadlessGame game;
        const auto album = albumWith(3);
        // The wrong value stands in two places, the album's flag and that of photo 0. Taken for
        // false, either could pass the photo off as deleted or the album as new.
        ASSERT_TRUE(engine::writeFile(writablePath("settings.json"), format(kSettings, wrong, wrong)));
        game.relaunch();
        AlbumStore::setUpOnce();
        ASSERT_TRUE(album.add(photoOf(50)));
        // Photos 1 and 2 kept their slots, 0 is found again and put behind them, and the new one
        // follows.
        EXPECT_THAT(album.photos(), ElementsAre(1, 2, 0, 3));
        for (const int id : {0, 1, 2}) EXPECT_EQ(shadeOf(album, id), id) << "photo " << id;
        EXPECT_EQ(shadeOf(album, 3), 50);
    }
}

TEST(AlbumStore, SlotsThatAreAbsentOrHoldNoPhotoIdCountAsEmpty) {
    const HeadlessGame game;
    settings().setInt("Saved_Album_Photo_0_1", 20);
    settings().setInt("Saved_Album_Photo_1_1", -7);
    settings().setString("Saved_Album_Photo_2_1", "3");
    settings().setInt("Saved_Album_Photo_5_1", 4);
    settings().setInt("Saved_Album_Photo_6_1", 4);

    // 20 is beyond the last id, -7 is negative and "3" is text, so those slots count as empty. Id
    // 4 is named twice but listed once, and the gap before it ends nothing. The photo added here
    // then takes id 0.
    EXPECT_THAT(albumWith(1).photos(), ElementsAre(4, 0));
}

}  // namespace
}  // namespace game::test
