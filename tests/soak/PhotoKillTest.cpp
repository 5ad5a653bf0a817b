#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>
#include <ranges>
#include <sstream>
#include <thread>

#include "level/AlbumStore.h"
#include "menus/AlbumView.h"
#include "menus/MainScreen.h"
#include "menus/PhotoPanel.h"
#include "support/LevelScripts.h"
#include "support/MenuPlayer.h"
#include "support/OpenView.h"
#include "support/Process.h"

namespace game::test {
namespace {

using engine::readFile;

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr const char* kFolderVariable = "TOLVENHURST_PHOTO_FOLDER";
constexpr int kKills = 30;         // here; scripts/soak asks for more
constexpr int kLatestKillMs = 80;  // after the camera's click, which is when the photo is written
constexpr const char* kJournal = "journal";

std::size_t contentOf(const std::filesystem::path& file) {
    return std::hash<std::string>{}(readFile(file).value_or(""));
}

std::ptrdiff_t timesIn(const std::string& text, const std::string& word) {
    std::ptrdiff_t times = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++times;
    return times;
}

/// What the worker has done, line by line. A line is whole once written, whatever becomes of the process.
class Journal {
public:
    explicit Journal(const std::filesystem::path& file)
        : descriptor_(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {}
    ~Journal() { close(descriptor_); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void write(const std::string& line) const {
        const std::string whole = line + '\n';
        EXPECT_EQ(::write(descriptor_, whole.data(), whole.size()), std::ssize(whole));
    }

private:
    int descriptor_;
};

/// The photos that must outlive a kill, by id, with their contents: those shown in the album, less those that a
/// deletion or a newer photo may have taken since.
std::map<int, std::size_t> photosThatMustStay(const std::filesystem::path& journal) {
    std::map<int, std::size_t> photos;
    std::istringstream lines(readFile(journal).value_or(""));
    std::string word;
    int id = 0;
    while (lines >> word >> id) {
        if (word == "shown") {
            lines >> photos[id];
        } else {
            photos.erase(id);  // "deleting" or "replacing"
        }
    }
    return photos;
}

// Takes and deletes photos by touch until it is killed, noting what it does. Run only by the test below.
TEST(PhotoWorker, DISABLED_TakesAndDeletesPhotosUntilItIsKilled) {
    const char* folder = std::getenv(kFolderVariable);
    ASSERT_NE(folder, nullptr);
    HeadlessGame game(static_cast<std::uint32_t>(getpid()));
    game.host.writable = folder;
    game.relaunch();
    openView(game, kBathroom, cameraViewOf(kBathroom));
    const Journal journal(std::filesystem::path(folder) / kJournal);
    const AlbumStore store(kBathroom);
    std::map<int, std::size_t> noted;  // what the journal holds as shown
    std::mt19937 random(getpid());
    std::puts("ready");
    std::fflush(stdout);

    for (;;) {
        ASSERT_TRUE(game.waitForInput());
        const int next = store.nextId();
        journal.write(format("replacing %d", next));
        noted.erase(next);
        game.tapPicture("Setting_camera.png");
        // A camera that has just clicked ignores the next tap for a moment.
        if (!game.waitUntil([] { return find<AlbumView>() != nullptr && input().isOpen(); }, 3)) continue;
        for (const int id : store.photos()) {
            if (noted.contains(id)) continue;
            noted[id] = contentOf(writablePath(store.fileName(id)));
            journal.write(format("shown %d %zu", id, noted[id]));
        }
        // Seldom enough that the album fills, and most new photos take the place of the oldest.
        for (int deletions = std::uniform_int_distribution(0, 3)(random) == 0 ? 1 : 0; deletions > 0; --deletions) {
            const auto buttons = findPictures("Photo_Del.png");
            if (buttons.empty()) break;
            const Sprite* button = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)];
            const auto id = dynamic_cast<const PhotoPanel&>(*button->parent()->parent()).photoId();
            if (!id) break;
            journal.write(format("deleting %d", *id));
            noted.erase(*id);
            game.tap(windowBox(*button).centre());
            game.wait(0.6f);
        }
        closeAlbum(game);
    }
}

/// Kills the worker at a random moment soon after a click of the camera, and after each has the game start on what it
/// left.
TEST(PhotoKills, NoPhotoShownInTheAlbumIsLostAndEveryListedOneOpens) {
    int kills = kKills;
    if (const char* asked = std::getenv("TOLVENHURST_SOAK_KILLS")) kills = std::stoi(asked);
    const ScratchFolder folder;
    // A killed worker leaves its own scratch folders behind, which go with this one.
    const ScratchFolder workersTemporaryFolder;
    std::mt19937 random(kills);
    HeadlessGame game;

    for (int round = 1; round <= kills && !HasFailure(); ++round) {
        SCOPED_TRACE(format("kill %d", round));
        Process worker({"env", format("%s=%s", kFolderVariable, folder.path().c_str()),
                        "TMPDIR=" + workersTemporaryFolder.path().string(), fs::read_symlink("/proc/self/exe"),
                        "--gtest_also_run_disabled_tests", "--gtest_filter=PhotoWorker.*"});
        ASSERT_TRUE(worker.eventuallySays("ready")) << worker.output();
        const auto clicks = [&] { return timesIn(readFile(folder.path() / kJournal).value_or(""), "replacing"); };
        const auto killAt = clicks() + std::uniform_int_distribution(1, 6)(random);
        ASSERT_TRUE(eventually([&] { return clicks() >= killAt || worker.hasSaid("FAILED"); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, kLatestKillMs)(random)));
        ASSERT_FALSE(worker.hasSaid("FAILED")) << worker.output();
        kill(worker.id(), SIGKILL);
        ASSERT_FALSE(worker.exitStatus());

        game.host.writable = folder.path();
        game.relaunch();
        ASSERT_NE(game.waitFor<MainScreen>(), nullptr);
        const AlbumStore store(kBathroom);
        const auto listed = store.photos();
        for (const int id : listed) {
            EXPECT_TRUE(Image::loadPng(writablePath(store.fileName(id)))) << "photo " << id;
        }
        for (const auto& [id, content] : photosThatMustStay(folder.path() / kJournal)) {
            EXPECT_NE(std::ranges::find(listed, id), listed.end()) << "photo " << id << " is gone";
            EXPECT_EQ(contentOf(writablePath(store.fileName(id))), content) << "photo " << id << " has changed";
        }
        EXPECT_THAT(game.takeErrors(), IsEmpty());
    }
    const std::string journal = readFile(folder.path() / kJournal).value_or("");
    std::printf("%d kills, among %td photos taken and %td deleted\n", kills, timesIn(journal, "replacing"),
                timesIn(journal, "deleting"));
}

}  // namespace
}  // namespace game::test
