/*
 * Checks that the game keeps going, reports the trouble and spares its other files when the disk
 * is full or a file on it is damaged. The full disk takes two tests: one starts this same program
 * again inside a private mount namespace with a small tmpfs, and the disabled one does the work
 * there. The other tests spoil a packaged file, a photo or the settings through damage(), relaunch
 * the game so that it meets the file afresh, and then compare the logged errors and the files left
 * on the disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <fstream>

#include "level/AlbumStore.h"
#include "menus/AlbumView.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/PhotoPanel.h"
#include "support/LevelScripts.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"
#include "support/Process.h"

namespace game::test {
namespace {

using engine::readFile;
using engine::writeFile;

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The launching test sets this variable in the child process, and the disabled test reads its
// folder from it.
constexpr const char* kDiskVariable = "TOLVENHURST_SMALL_DISK";
constexpr const char* kPhotoFailure = "The photo could not be saved. The disk is full.";

/// Taps the camera, and closes the album if it opens.
void takePhoto(HeadlessGame& game) {
    // A failed assertion here leaves only this helper; the calling test goes on. An album that
    // stays shut for two seconds is no failure, so callers check for themselves what was stored.
    ASSERT_TRUE(game.waitForInput());
    game.tapPicture("Setting_camera.png");
    if (game.waitUntil([] { return find<AlbumView>() != nullptr && input().isOpen(); }, 2)) closeAlbum(game);
    game.wait(1);
}

// Names only, without going into subfolders. The order of a directory listing is unspecified, so
// compare the result without regard to order.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// Writes until the disk is full.
void fill(const fs::path& file) {
    // Flushing after each 64 KiB block makes a full disk show as a failed stream, which ends the
    // loop. Nothing else limits the size, so this is only for a disk that is meant to fill up.
    std::ofstream filler(file, std::ios::binary);
    const std::string block(65536, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

// Runs in a mount namespace of its own, on a small tmpfs that the test below has mounted for it.
TEST(SmallDisk, DISABLED_WhatDoesNotFitIsToldAndTheRestStaysWhole) {
    // Set only by the launching test, so running this test by hand without the variable stops at
    // the assertion.
    const char* folder = std::getenv(kDiskVariable);
    ASSERT_NE(folder, nullptr);
    HeadlessGame game;
    // The folder is changed before the relaunch, so that the photo and settings below land on the
    // small disk.
    game.host.writable = folder;
    game.relaunch();
    openView(game, kBathroom, cameraViewOf(kBathroom));
    takePhoto(game);
    const AlbumStore store(kBathroom);
    ASSERT_THAT(store.photos(), SizeIs(1));
    // The bytes of the photo, and of the settings further down, are taken while there is still
    // room, to be compared once saving has failed.
    const auto photo = readFile(writablePath(store.fileName(store.photos()[0])));
    settings().setInt("before the disk filled", 1);
    settings().flush();
    game.step();
    const auto stored = readFile(writablePath("settings.json"));

    fill(fs::path(folder) / "filler");
    takePhoto(game);
    EXPECT_THAT(game.host.messages, ElementsAre(kPhotoFailure));
    EXPECT_THAT(store.photos(), SizeIs(1));
    EXPECT_NE(findPicture("Setting_camera.png"), nullptr) << "the camera is there for another try";
    // Three flushes fail in a row, with the values 0, 1 and 2, yet they may add only one error to
    // the photo's. The last value, 2, is the one looked for after the relaunch.
    for (int flushes = 0; flushes < 3; ++flushes) {
        settings().setInt("while the disk was full", flushes);
        settings().flush();
        game.step();
    }
    EXPECT_THAT(game.takeErrors(), AllOf(Each(HasSubstr("No space left on device")), SizeIs(2)))
        << "the photo, and the settings once";
    // A save that fails must leave the previous file as it was, not cut short.
    EXPECT_EQ(readFile(writablePath("settings.json")), stored);
    EXPECT_EQ(readFile(writablePath(store.fileName(store.photos()[0]))), photo);
    EXPECT_THAT(filesIn(folder), UnorderedElementsAre("filler", "settings.json", store.fileName(store.photos()[0])))
        << "no half-written file is left behind";

    // With room again, the value set while the disk was full has to reach it without being set
    // anew, since the relaunched game is asked for it below.
    fs::remove(fs::path(folder) / "filler");
    takePhoto(game);
    EXPECT_THAT(store.photos(), SizeIs(2));
    game.relaunch();
    EXPECT_EQ(settings().getInt("while the disk was full"), 2);
    EXPECT_THAT(AlbumStore(kBathroom).photos(), SizeIs(2));
}

TEST(SmallDisk, WhatDoesNotFitIsToldAndTheRestStaysWhole) {
    const ScratchFolder folder;
    // Resolved here, because inside the child shell the same link would lead to the shell.
    const std::string self = fs::read_symlink("/proc/self/exe");
    // A tmpfs needs a mount namespace, which a user namespace gives without privileges, where the system allows it.
    Process namespaces({"unshare", "--user", "--map-root-user", "--mount", "true"});
    // A trial run of the harmless command "true" tells a system that forbids namespaces, which
    // skips the test, from a failure of the game.
    if (namespaces.exitStatus() != 0) {
        GTEST_SKIP() << "no user and mount namespace can be had here: " << namespaces.output();
    }
    // After sh -c and its script, the folder arrives as $0 and this program as $1. Status 77 is
    // kept for a mount that failed. The exec replaces the shell, so any other status is normally
    // the test program's own. The tmpfs is mounted in the child's namespace only and does not
    // appear in the folder as seen from here.
    Process game({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                  "mount -t tmpfs -o size=6m tolvenhurst \"$0\" || exit 77\n"
                  "export " +
                      std::string(kDiskVariable) +
                      "=\"$0\"\n"
                      "exec \"$1\" --gtest_also_run_disabled_tests --gtest_filter=SmallDisk.DISABLED_*",
                  folder.path(), self});
    const auto status = game.exitStatus();
    if (status == 77) GTEST_SKIP() << "no tmpfs can be mounted here: " << game.output();
    EXPECT_EQ(status, 0) << game.output();
    // A filter that matches no test can also end with status 0, so the summary has to show that
    // one test really ran.
    EXPECT_THAT(game.output(), HasSubstr("[  PASSED  ] 1 test.")) << game.output();
}

/// A copy of the packaged files, as links, in which one file can be damaged.
class DamagedAssets {
public:
    // Only the top level is linked, and a subfolder becomes a single link to the original. Files
    // given to damage() therefore have to lie directly in this folder.
    explicit DamagedAssets(const fs::path& packaged) {
        for (const auto& entry : fs::directory_iterator(packaged)) {
            fs::create_symlink(entry.path(), folder_.path() / entry.path().filename());
        }
    }

    [[nodiscard]] const fs::path& path() const { return folder_.path(); }

private:
    ScratchFolder folder_;
};

// A truncated file has to be noticed. Noise may fall where a reader does not mind it, so the tests
// accept a garbled file without an error.
enum class Damage { Truncated, Garbled };

/// Cuts it off halfway, or overwrites a stretch in its middle with noise.
void damage(const fs::path& file, Damage how) {
    // Reads through a link to the real content, then removes the link itself. Writing without that
    // removal would go through the link and spoil the packaged original.
    std::string content = readFile(fs::canonical(file)).value();
    fs::remove(file);
    // A file of 300 bytes is cut to 150, or keeps its length and has bytes 100 to 163 overwritten.
    // The noise depends on the position alone (byte 100 becomes 3700 % 251 = 186), so each run
    // does the same damage.
    if (how == Damage::Truncated) {
        content.resize(content.size() / 2);
    } else {
        for (std::size_t i = content.size() / 3; i < content.size() / 3 + 64 && i < content.size(); ++i) {
            content[i] = static_cast<char>(i * 37 % 251);
        }
    }
    ASSERT_TRUE(writeFile(file, content));
}

struct DamagedAsset {
    const char* file;
    const char* toldAs;  ///< what every message names: a skeleton is told by either of its two files
    LevelNumber level;
    int view;  ///< in which it is used, unless the menus on the way use it already
};

// The slash in "/Girl." matters: without it, a message about Doll_House_Girl.json would match as
// well.
constexpr std::array kDamagedAssets{
    DamagedAsset{"Dog.json", "Dog.json", kBathroom, 3},
    DamagedAsset{"Dog.atlas", "/Dog.", kBathroom, 3},
    DamagedAsset{"Doll_House_Girl.json", "Doll_House_Girl.json", kBedroom, 8},
    DamagedAsset{"Girl.atlas", "/Girl.", kBathroom, 1},
    DamagedAsset{"SkyParticle.plist", "SkyParticle.plist", kBathroom, 1},
    DamagedAsset{"ToolCompleteParticle.plist", "ToolCompleteParticle.plist", kBathroom, 2},
};

TEST(DamagedFiles, APackagedFileIsNamedAndTheGameGoesOn) {
    for (const auto& asset : kDamagedAssets) {
        for (const Damage how : {Damage::Truncated, Damage::Garbled}) {
            SCOPED_TRACE(format("%s, %s", asset.file, how == Damage::Truncated ? "truncated" : "garbled"));
            HeadlessGame game;
            // Links are made from the packaged folder that the host still names here; the host is
            // pointed at the damaged copy only afterwards.
            const DamagedAssets assets(game.host.assets);
            damage(assets.path() / asset.file, how);
            // Stored before the relaunch and read at the end, to show that a damaged asset does
            // not cost the player the settings.
            settings().setInt("kept", 7);
            settings().flush();
            game.host.assets = assets.path();
            game.relaunch();
            openView(game, asset.level, asset.view);
            {
                // Whether the view can still be finished is not the question here.
                testing::TestPartResultArray ignored;
                const testing::ScopedFakeTestPartResultReporter quiet(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
                Player(game).playView();
            }
            game.draw();
            game.wait(2.5f);  // until the back key works
            game.pressBack();
            EXPECT_NE(game.waitFor<LevelScreen>(), nullptr) << "the way back";
            const auto errors = game.takeErrors();
            // Each also accepts an empty list, hence the separate check that a truncated file is
            // reported at all.
            EXPECT_THAT(errors, Each(HasSubstr(asset.toldAs)));
            if (how == Damage::Truncated) {
                EXPECT_THAT(errors, Not(IsEmpty()));
            }
            EXPECT_EQ(settings().getInt("kept"), 7);
        }
    }
}

TEST(DamagedFiles, APhotoLeavesItsPanelEmptyAndTheOthersAsTheyWere) {
    for (const Damage how : {Damage::Truncated, Damage::Garbled}) {
        HeadlessGame game;
        openView(game, kBathroom, cameraViewOf(kBathroom));
        // Three photos give the damaged one, number 1, a neighbour on either side.
        for (int photo = 0; photo < 3; ++photo) takePhoto(game);
        const AlbumStore store(kBathroom);
        ASSERT_THAT(store.photos(), ElementsAre(0, 1, 2));
        const auto untouched = readFile(writablePath(store.fileName(2)));
        damage(writablePath(store.fileName(1)), how);

        game.relaunch();
        openView(game, kBathroom, cameraViewOf(kBathroom));
        takePhoto(game);
        const auto errors = game.takeErrors();
        if (how == Damage::Truncated || !errors.empty()) {
            EXPECT_THAT(errors, Contains(HasSubstr(store.fileName(1))));
        }
        // The damaged photo keeps its number and its place in the list, and the new photo takes
        // the next number, 3.
        EXPECT_THAT(store.photos(), ElementsAre(0, 1, 2, 3));
        EXPECT_EQ(readFile(writablePath(store.fileName(2))), untouched);
        EXPECT_TRUE(fileExists(writablePath(store.fileName(1)))) << "kept for whoever can mend it";
    }
}

TEST(DamagedFiles, SettingsAreSetAsideAndThePhotosStayOnTheDisk) {
    for (const Damage how : {Damage::Truncated, Damage::Garbled}) {
        HeadlessGame game;
        openView(game, kBathroom, cameraViewOf(kBathroom));
        takePhoto(game);
        const auto photo = readFile(writablePath(AlbumStore(kBathroom).fileName(0)));
        damage(writablePath("settings.json"), how);

        game.relaunch();
        ASSERT_NE(game.waitFor<MainScreen>(), nullptr);
        const auto errors = game.takeErrors();
        if (how == Damage::Truncated || !errors.empty()) {
            // Exactly one error is allowed, the one that says where the damaged settings went.
            EXPECT_THAT(errors, ElementsAre(HasSubstr("settings.json: is damaged and kept as")));
        }
        EXPECT_EQ(readFile(writablePath(AlbumStore(kBathroom).fileName(0))), photo);
        goToLevelSelection(game);
        enterLevel(game, kBathroom);
        // The trouble is told at launch and is over with that: going on into a level adds no
        // further error.
        EXPECT_THAT(game.takeErrors(), IsEmpty());
    }
}

}  // namespace
}  // namespace game::test
