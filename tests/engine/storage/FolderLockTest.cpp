#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using engine::FolderLock;
using State = FolderLock::State;

class FolderLockTest : public testing::Test {
public:
    FolderLockTest() {
        std::string name = (fs::temp_directory_path() / "folder-lock-XXXXXX").string();
        folder = mkdtemp(name.data());
    }
    ~FolderLockTest() override { fs::remove_all(folder); }
    FolderLockTest(const FolderLockTest&) = delete;
    FolderLockTest& operator=(const FolderLockTest&) = delete;

protected:
    fs::path folder;
};

// One holder at a time, and the next once it has gone; so for the file that stands in where no folder is locked.
TEST_F(FolderLockTest, IsHeldByOneAtATime) {
    for (const auto means : {FolderLock::Means::TheFolder, FolderLock::Means::AFileInside}) {
        SCOPED_TRACE(means == FolderLock::Means::TheFolder ? "the folder" : "a file inside");
        {
            const FolderLock first(folder, means);
            EXPECT_EQ(first.state(), State::Held);
            EXPECT_EQ(FolderLock(folder, means).state(), State::HeldElsewhere);
        }
        EXPECT_EQ(FolderLock(folder, means).state(), State::Held);
    }
}

// What lies inside the folder neither lifts nor blocks its lock; where a file must stand in, anything but a plain
// file at its name leaves the folder unlocked, at once and with a reason, and never held as though it were locked.
TEST_F(FolderLockTest, NothingPlantedAtTheFilesNameIsTakenForALock) {
    const fs::path lockFile = folder / "tolvenhurst.lock";
    const fs::path usersFile = folder / "letter.txt";
    ASSERT_TRUE(engine::writeFile(usersFile, "dear"));
    const struct Plant {
        const char* what;
        void (*plant)(const fs::path& at, const fs::path& usersFile);
    } kPlants[] = {
        {"a link", [](const fs::path& at, const fs::path& file) { fs::create_symlink(file, at); }},
        {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0400), 0); }},
        {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    };
    for (const Plant& plant : kPlants) {
        SCOPED_TRACE(plant.what);
        plant.plant(lockFile, usersFile);
        EXPECT_EQ(FolderLock(folder).state(), State::Held);
        const FolderLock standIn(folder, FolderLock::Means::AFileInside);
        EXPECT_EQ(standIn.state(), State::Unavailable);
        EXPECT_NE(standIn.error(), 0);
        fs::remove(lockFile);
    }
    EXPECT_EQ(engine::readFile(usersFile), "dear");
}

}  // namespace
}  // namespace game::test
