/*
 * Opens the album from a photo booth and checks browsing, deleting, saving and closing. The
 * fixture stores three photos of one plain colour each, so a single pixel tells which one is in
 * the middle and the store's ids tell which are left. Saving is followed from the tap to the page
 * written at kShareImage and the Java call that hands it to the gallery. Deleting and saving both
 * take a while, so tests wait before the next tap that should count.
 */
#include "MenuTest.h"
#include "menus/AlbumView.h"
#include "menus/PhotoPanel.h"
#include "support/PhotoBooth.h"
#include "toolkit/Snapshot.h"

namespace game::test {
namespace {

using engine::kWhite;
using engine::writeFile;

constexpr const char* kDelete = "Photo_Del.png";
constexpr const char* kSave = "Photo_save.png";
constexpr const char* kSavedToGallery = "SaveImageToGallery(Image_Save.png)";
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// A red, a green and a blue photo, with the ids 0, 1 and 2.
class TheAlbum : public MenuTest {
protected:
    TheAlbum() {
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and can't
        // be used in a constructor.
        for (const Color color : {kRed, kGreen, kBlue}) EXPECT_TRUE(store.add(Image(1024, 768, color)));
    }

    void open() { booth->Save_Navigate(); }
    Color photoInTheMiddle() { return game.pixelAt({512, 450}); }
    // Centred on x 512: 400 drags from 312 to 712. A positive distance leads to older photos, a
    // negative one to newer.
    void dragBy(float x) { game.drag({512 - x / 2, 450}, {512 + x / 2, 450}); }
    long timesSaved() { return std::ranges::count(game.java.calls, kSavedToGallery); }

    // Every panel has buttons with the same pictures, so the sprite is chosen by its owner, two
    // levels up. Index 0 is the oldest photo and the last index the newest, as long as all photos
    // can be shown.
    void tapOnPanel(std::size_t panel, const std::string& button) {
        const auto sprites = findAll<Sprite>();
        const Node* owner = findAll<PhotoPanel>().at(panel);
        const auto found = std::ranges::find_if(sprites, [&](const Sprite* sprite) {
            return sprite->picture() == button && sprite->parent()->parent() == owner;
        });
        ASSERT_FALSE(windowBox(**found).isEmpty());
        game.tap(windowBox(**found).centre());
    }

    PhotoBooth* booth = game.show(make<PhotoBooth>());
    AlbumStore store{kBathroom};
};

TEST_F(TheAlbum, OpensOnTheNewestPhotoAndDragsAsFarAsTheOldest) {
    open();
    EXPECT_EQ(photoInTheMiddle(), kBlue);
    dragBy(-400);
    EXPECT_EQ(photoInTheMiddle(), kBlue);
    dragBy(400);
    EXPECT_EQ(photoInTheMiddle(), kGreen);
    // More than twice the drag that moved the album by one photo, but only one older photo is
    // left, so it has to stop there.
    dragBy(900);
    EXPECT_EQ(photoInTheMiddle(), kRed);
}

TEST_F(TheAlbum, ClosesOnlyForAPressAndAReleaseOnItsButton) {
    open();
    const Vec2 button = windowBox(*findPicture("Setting_Pre.png")).centre();
    // Half a tap each: first a press on the button with the release elsewhere, then the reverse.
    // Neither may close the album.
    game.drag(button, kDesignCentre);
    game.drag(kDesignCentre, button);
    EXPECT_TRUE(isAlbumViewOpen);
    closeAlbum(game);
    EXPECT_FALSE(isAlbumViewOpen);
    EXPECT_EQ(booth->timesClosed, 1);
}

TEST_F(TheAlbum, DeletesThePhotoThatWasTappedWhateverIsTappedNext) {
    open();
    dragBy(400);
    tapOnPanel(1, kDelete);
    // Both taps fall into the running deletion and must be dropped: nothing is saved, photo 2
    // stays, and the click sounds once.
    tapOnPanel(0, kSave);
    tapOnPanel(2, kDelete);
    game.wait(1);
    EXPECT_THAT(store.photos(), ElementsAre(0, 2));
    EXPECT_EQ(timesSaved(), 0);
    EXPECT_EQ(findAll<PhotoPanel>().size(), 2);
    // The newer neighbour moves into the gap. The photos that remain keep their ids, so the store
    // holds 0 and 2.
    EXPECT_EQ(photoInTheMiddle(), kBlue);
    EXPECT_EQ(game.sounds.timesPlayed("Camera multy click.mp3"), 1);

    // Deletes from the back, since removing panel 0 first would leave no panel with index 1. The
    // wait lets each deletion end before the next tap.
    for (const std::size_t panel : {1U, 0U}) {
        tapOnPanel(panel, kDelete);
        game.wait(1);
    }
    EXPECT_THAT(findAll<PhotoPanel>(), IsEmpty());
    closeAlbum(game);
}

TEST_F(TheAlbum, LeavingInTheMiddleOfADeletionFinishesItAndLeavesTheAlbumShut) {
    // The order matters: the first exit only shuts the album, so the booth can open it again,
    // while the second leaves for the level screen.
    for (const char* exit : {"Setting_Pre.png", "Setting_Menu.png"}) {
        SCOPED_TRACE(exit);
        open();
        const std::size_t count = store.photos().size();
        // The newest panel is found from the current count, which is 3 in the first round and 2 in
        // the second.
        tapOnPanel(count - 1, kDelete);
        game.tapPicture(exit);
        game.wait(1.5f);
        EXPECT_EQ(store.photos().size(), count - 1);
        EXPECT_FALSE(isAlbumViewOpen);
    }
    EXPECT_NE(find<LevelScreen>(), nullptr);
}

TEST_F(TheAlbum, TheButtonsOfAPanelWhosePhotoIsLostDoNothing) {
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&)>> losses[] = {
        {"removed", [](const fs::path& file) { fs::remove(file); }},
        {"garbled", [](const fs::path& file) { ASSERT_TRUE(writeFile(file, "\x89PNG\r\n\x1a\nno picture")); }},
        {"larger than a photo can be", [](const fs::path& file) { ASSERT_TRUE(Image(1024, 769).savePng(file)); }},
    };
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        const auto file = writablePath(store.fileName(1));
        lose(file);
        // Counted afresh in each round, because the save from the intact panel further down adds
        // one.
        const long saved = timesSaved();
        open();
        // The panel of a photo that can't be shown comes after the others. With photo 1 lost,
        // index 2 is photo 1 and index 1 is photo 2, which is why the save below names
        // My_Album_2_1.png.
        tapOnPanel(2, kSave);
        tapOnPanel(2, kDelete);
        game.wait(1);
        EXPECT_EQ(timesSaved(), saved);
        EXPECT_THAT(store.photos(), ElementsAre(0, 1, 2));

        tapOnPanel(1, kSave);
        EXPECT_EQ(settings().getString("Share_Image_Name"), "My_Album_2_1.png");
        EXPECT_THAT(game.takeErrors(), testing::Each(testing::HasSubstr(file.string())));
        ASSERT_TRUE(Image(1024, 768, kGreen).savePng(file));
        // The file is whole again for the next loss. Without this, a texture kept from this round
        // could be shown in place of the file that the next round spoils.
        textures().clear();
    }
}

TEST_F(TheAlbum, OpensOnTheNewestPhotoThatItCanShowAndTellsOnceWhatItLeftOut) {
    const auto file = writablePath(store.fileName(1));
    std::filesystem::remove(file);
    // A directory takes the photo's name, so the path exists but can't be read as a picture.
    std::filesystem::create_directory(file);
    open();
    EXPECT_EQ(photoInTheMiddle(), kBlue);
    EXPECT_THAT(game.takeErrors(),
                ElementsAre(testing::AllOf(testing::HasSubstr("My_Album_1_1.png"), testing::HasSubstr("is no file"))));
    tapOnPanel(1, kSave);
    EXPECT_EQ(timesSaved(), 1);
    open();
    EXPECT_EQ(photoInTheMiddle(), kBlue);
    EXPECT_THAT(game.takeErrors(), IsEmpty()) << "told once a run";
}

TEST_F(TheAlbum, SavesThePanelUprightOnAWhitePageAndThenRests) {
    open();
    tapOnPanel(1, kSave);
    const auto page = Image::loadPng(writablePath(kShareImage));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->at(512, 320), kGreen);
    EXPECT_EQ(page->at(100, 320), kWhite);
    EXPECT_EQ(page->at(512 - 195, 320 + 190), kGreen);  // a tilt would put the frame over one of these
    EXPECT_EQ(page->at(512 + 195, 320 - 195), kGreen);
    // The panel stands upright only for the page; on the screen it has to get its tilt of -5 back.
    EXPECT_EQ(findAll<PhotoPanel>()[1]->rotation(), -5);
    EXPECT_EQ(photoInTheMiddle(), kBlue);

    // Comes right after a save and is ignored. After a pause of 2 s the same tap counts.
    tapOnPanel(2, kSave);
    EXPECT_EQ(timesSaved(), 1);
    game.wait(2);
    tapOnPanel(2, kSave);
    EXPECT_EQ(timesSaved(), 2);
}

TEST_F(TheAlbum, SavesThePhotoWithTheProportionsThatTheRoomHadOnTheScreen) {
    // A round thing in the level, which the wide window shows round: it stretches the narrowed level as wide again.
    constexpr int kDiameter = 300;
    // Not the colour of any other photo, so each magenta pixel on the page belongs to the disc.
    constexpr Color kMagenta{255, 0, 255};
    constexpr float kRadius = kDiameter / 2.0f;
    Image disc(kDiameter, kDiameter);
    for (int row = 0; row < kDiameter; ++row) {
        for (int column = 0; column < kDiameter; ++column) {
            // Measures from the pixel's middle, so the columns run evenly from -149.5 to 149.5 and
            // the disc is as wide as it is high.
            const float x = static_cast<float>(column) + 0.5f - kRadius;
            const float y = static_cast<float>(row) + 0.5f - kRadius;
            if (x * x + y * y <= kRadius * kRadius) disc.pixels[row * kDiameter + column] = kMagenta;
        }
    }
    booth->addChild(make<Sprite>(make<Texture>(disc)))->setPosition(kDesignCentre);
    ASSERT_TRUE(store.add(snapshotOf(*booth)));
    open();
    tapOnPanel(3, kSave);

    const auto page = Image::loadPng(writablePath(kShareImage));
    ASSERT_TRUE(page);
    // The box starts inside out and grows with each magenta pixel. Right and top lie one past the
    // last pixel, so a single pixel measures 1 by 1. If none is found, the height is negative and
    // the assertion below stops the test before the division.
    int left = page->width;
    int right = 0;
    int bottom = page->height;
    int top = 0;
    for (int row = 0; row < page->height; ++row) {
        for (int column = 0; column < page->width; ++column) {
            if (page->at(column, row) != kMagenta) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            bottom = std::min(bottom, row);
            top = std::max(top, row + 1);
        }
    }
    const auto width = static_cast<float>(right - left);
    const auto height = static_cast<float>(top - bottom);
    ASSERT_GT(height, 100) << "the disc is in the picture";
    // Leaves room for edge pixels that were blended and so don't match exactly: at a height of
    // 200, a width from 194 to 206 passes.
    EXPECT_NEAR(width / height, 1, 0.03) << width << " by " << height;
}

TEST_F(TheAlbum, DoesNotHandOnAPageThatCouldNotBeWritten) {
    open();
    blockShareImage();
    tapOnPanel(2, kSave);
    expectFailureReported();
}

}  // namespace
}  // namespace game::test
