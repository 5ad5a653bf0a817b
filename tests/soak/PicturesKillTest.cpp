#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

#include "desktop/Gallery.h"
#include "support/Process.h"

namespace game::test {
namespace {

using engine::readFile;

namespace fs = std::filesystem;

constexpr const char* kFolderVariable = "TOLVENHURST_PICTURES_FOLDER";
constexpr int kKills = 100;
constexpr int kLatestKillMs = 150;
/// Large enough that a copy takes a while to write.
constexpr std::size_t kPictureBytes = 8 << 20;

std::string picture() {
    std::string content(kPictureBytes, '\0');
    std::mt19937 random(7);
    for (char& byte : content) byte = static_cast<char>(random());
    return content;
}

// Copies the picture into Pictures over and over until it is killed. The test takes the copies away after each kill.
// Run only by the test below.
TEST(PicturesWorker, DISABLED_CopiesUntilItIsKilled) {
    const char* folder = std::getenv(kFolderVariable);
    ASSERT_NE(folder, nullptr);
    const std::string content = picture();
    const fs::path pictures = fs::path(folder) / "Pictures";
    std::puts("ready");
    std::fflush(stdout);
    for (;;) ASSERT_TRUE(desktop::addToGallery(content, pictures));
}

TEST(PicturesKills, NoCopyInPicturesIsEverFoundHalfWritten) {
    const ScratchFolder folder;
    const std::string content = picture();
    // There already, as a user's Pictures folder is: a kill that comes before the first copy leaves nothing to look at.
    const fs::path pictures = folder.path() / "Pictures";
    fs::create_directories(pictures);
    std::mt19937 random(kKills);
    int copiesSeen = 0;
    for (int round = 1; round <= kKills && !HasFailure(); ++round) {
        SCOPED_TRACE(engine::format("kill %d", round));
        Process worker({"env", engine::format("%s=%s", kFolderVariable, folder.path().c_str()),
                        fs::read_symlink("/proc/self/exe"), "--gtest_also_run_disabled_tests",
                        "--gtest_filter=PicturesWorker.*"});
        ASSERT_TRUE(worker.eventuallySays("ready")) << worker.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, kLatestKillMs)(random)));
        ASSERT_FALSE(worker.hasSaid("FAILED")) << worker.output();
        kill(worker.id(), SIGKILL);
        ASSERT_FALSE(worker.exitStatus());

        for (const auto& entry : fs::directory_iterator(pictures)) {
            const std::string name = entry.path().filename();
            if (name.starts_with('.')) {
                fs::remove(entry.path());  // a temporary, which the user does not see, and the next save clears
                continue;
            }
            EXPECT_EQ(readFile(entry.path()), content) << name << " is torn";
            fs::remove(entry.path());
            ++copiesSeen;
        }
    }
    std::printf("%d kills, which left %d whole copies\n", kKills, copiesSeen);
    EXPECT_GT(copiesSeen, 0) << "every kill came before the first copy was whole, and nothing was looked at";
}

}  // namespace
}  // namespace game::test
