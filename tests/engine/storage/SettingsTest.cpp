#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"

namespace game::test {
namespace {

using engine::OnFailure;
using engine::readFile;
using engine::Settings;
using engine::writeFile;
using testing::Contains;
using testing::Each;
using testing::Not;
using testing::UnorderedElementsAre;

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class Storage : public EngineTest {
protected:
    static std::filesystem::path file() { return writablePath("settings.json"); }

    void startWith(const std::string& content) {
        ASSERT_TRUE(writeFile(file(), content));
        restartEngine();
    }
};

TEST_F(Storage, AllThatIsFlushedInAFrameReachesTheDiskAtItsEnd) {
    stage->scheduleOnce("save", 0, [] {
        settings().setInt("view", 3);
        settings().flush();
        EXPECT_FALSE(fileExists(file()));
        settings().setBool("sticker", true);
        settings().flush();
    });
    step();
    const Settings onDisk(file());
    EXPECT_EQ(onDisk.getInt("view"), 3);
    EXPECT_TRUE(onDisk.getBool("sticker"));
}

TEST_F(Storage, EveryTypeSurvivesAnExitInMidFrame) {
    settings().setInt("int", -7);
    settings().setFloat("whole", 1);
    settings().setFloat("float", 0.1f);
    settings().setString("text", "\"größe\"\n");
    settings().setString("not UTF-8", "\xff");
    settings().flush();
    restartEngine();
    EXPECT_EQ(settings().getInt("int"), -7);
    EXPECT_EQ(settings().getFloat("whole"), 1);
    EXPECT_EQ(settings().getFloat("float"), 0.1f);
    EXPECT_EQ(settings().getString("text"), "\"größe\"\n");
}

TEST_F(Storage, AValueOfTheWrongTypeReadsAsAbsent) {
    for (const std::string value : {"\"3\"", "true", "1.5", "null", "[3]", "4294967299", "18446744073709551615"}) {
        startWith(R"({"good": 1, "view": )" + value + "}");
        EXPECT_EQ(settings().getInt("view", 42), 42) << value;
        EXPECT_EQ(settings().getInt("good"), 1);
    }
}

TEST_F(Storage, EachDamagedSettingsFileIsKeptAndReported) {
    const std::string cases[][2] = {{R"({"view": 3, "sti)", "settings.json.damaged"},
                                    {"", "settings.json.damaged-2"},
                                    {"[3]", "settings.json.damaged-3"}};
    for (const auto& [content, keptAs] : cases) {
        startWith(content);
        expectReport(keptAs, "is damaged");
        EXPECT_EQ(settings().getInt("view"), 0);
    }
    settings().setInt("view", 5);
    settings().flush();
    restartEngine();
    EXPECT_EQ(settings().getInt("view"), 5);
    for (const auto& [content, keptAs] : cases) EXPECT_EQ(readFile(writablePath(keptAs)), content);
}

TEST_F(Storage, AnUnwritableFolderIsReportedOnceAndLosesNothingIfItRecovers) {
    addFile("plain", "");
    host.writable = assetPath("plain") / "folder";
    restartEngine();
    for (int view = 1; view <= 3; ++view) {
        settings().setInt("view", view);
        settings().flush();
        step();
    }
    expectReport("settings.json", "Not a directory");
    EXPECT_FALSE(Image(2, 2).savePng(writablePath("photo.png")));
    expectReport("photo.png", "Not a directory");

    std::filesystem::remove(assetPath("plain"));
    settings().flush();
    restartEngine();
    EXPECT_EQ(settings().getInt("view"), 3);
}

TEST_F(Storage, AFileIsReplacedWholeOrNotAtAll) {
    addFile("photo", "old");
    std::filesystem::create_hard_link(assetPath("photo"), assetPath("as it was opened"));
    addFile("photo", "new");
    EXPECT_EQ(readFile(assetPath("as it was opened")), "old");

    {
        const FileSizeLimit limit(3);
        EXPECT_FALSE(writeFile(assetPath("photo"), "newer"));
    }
    expectReport("photo", "File too large");
    EXPECT_EQ(readFile(assetPath("photo")), "new");
    EXPECT_THAT(namesIn(assetPath("")), UnorderedElementsAre("photo", "as it was opened"));
}

TEST_F(Storage, NoWriteFollowsALinkPlantedWhereItsTemporaryUsedToBe) {
    const auto outside = host.scratch.path() / "the player's";
    ASSERT_TRUE(writeFile(outside, "mine"));
    const std::pair<std::string, std::function<bool()>> writes[] = {
        {"settings.json",
         [] {
             settings().setInt("view", 4);
             settings().flush();
             settings().commit();
             return Settings(writablePath("settings.json")).getInt("view") == 4;
         }},
        {"My_Album_0_1.png", [] { return Image(4, 3).savePng(writablePath("My_Album_0_1.png")); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        std::filesystem::create_symlink(outside, writablePath(name + ".tmp"));
        EXPECT_TRUE(write());
        EXPECT_EQ(readFile(outside), "mine");
        EXPECT_TRUE(std::filesystem::is_symlink(writablePath(name + ".tmp"))) << "not ours to remove";
    }
}

TEST_F(Storage, TwoWritersOfOneFileNeitherFailNorMix) {
    const auto file = writablePath("shared");
    const std::string contents[] = {std::string(100000, 'a'), std::string(70000, 'b')};
    std::atomic<int> failures = 0;
    std::vector<std::jthread> writers;
    for (const std::string& content : contents) {
        writers.emplace_back([&] {
            for (int time = 0; time < 200; ++time) failures += writeFile(file, content, OnFailure::KeepQuiet) ? 0 : 1;
        });
    }
    writers.clear();
    EXPECT_EQ(failures, 0);
    EXPECT_THAT(readFile(file), testing::Optional(testing::AnyOfArray(contents)));
    EXPECT_THAT(namesIn(writablePath("")), Contains("shared"));
    EXPECT_THAT(namesIn(writablePath("")), Each(Not(HasSubstr("shared."))));
}

TEST_F(Storage, WhatAWriteCutShortLeftIsClearedOnceNoWriterCanStillNeedIt) {
    namespace fs = std::filesystem;
    struct Leftover {
        const char* name;
        bool isOld;
        bool stays;
    };
    constexpr Leftover kLeftovers[] = {
        {".settings.json.Ab3-_xYz09Qq.tmp", true, false},
        {".My_Album_0_1.png.Zz9_-aB3cD4e.tmp", true, false},
        {".settings.json.Ab3-_xYz09Qr.tmp", false, true},  // as new as one that another copy of the game writes
        {".settings.json.short.tmp", true, true},
        {"notes.Ab3-_xYz09Qq.tmp", true, true},
        {"settings.json.tmp", true, true},
    };
    for (const auto& [name, isOld, stays] : kLeftovers) {
        ASSERT_TRUE(writeFile(writablePath(name), "part"));
        if (isOld) fs::last_write_time(writablePath(name), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    restartEngine();
    for (const auto& [name, isOld, stays] : kLeftovers) EXPECT_EQ(fs::exists(writablePath(name)), stays) << name;
}

TEST_F(Storage, AnUnreadableFileIsToldOnceAndLeftAsItIsForTheRun) {
    namespace fs = std::filesystem;
    constexpr const char* kStored = R"({"view": 3})";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a disk that fails", [] { fs::create_symlink("/proc/self/mem", file()); }, "Input/output error"},
        {"no right to read it",
         [&] {
             ASSERT_TRUE(writeFile(file(), kStored));
             fs::permissions(file(), fs::perms::none);
         },
         "Permission denied"},
        {"a folder", [] { fs::create_directory(file()); }, "is no file"},
    };
    for (const auto& [what, make, reason] : cases) {
        SCOPED_TRACE(what);
        make();
        if (std::string_view(what) == "no right to read it" && access(file().c_str(), R_OK) == 0) {
            fs::remove(file());  // nothing is out of the superuser's reach
            continue;
        }
        const auto type = fs::symlink_status(file()).type();
        restartEngine();
        expectReport("settings.json", reason);
        EXPECT_EQ(settings().getInt("view", -1), -1);
        for (int view = 1; view <= 2; ++view) {
            settings().setInt("view", view);
            settings().flush();
            step();
        }
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_EQ(fs::symlink_status(file()).type(), type);
        if (type == fs::file_type::regular) {
            fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(readFile(file()), kStored);
        }
        EXPECT_THAT(namesIn(writablePath("")), Each(Not(HasSubstr("settings.json.")))) << "nothing set aside";
        fs::remove_all(file());
    }
}

TEST_F(Storage, ADamagedFileThatCannotTakeItsUsualNameAsideIsKeptWhole) {
    std::filesystem::create_directory(writablePath("settings.json.damaged"));
    startWith(R"({"view": 3, "sti)");
    expectReport("settings.json", "is damaged and kept as");
    settings().setInt("view", 5);
    settings().flush();
    step();
    EXPECT_EQ(readFile(writablePath("settings.json.damaged-2")), R"({"view": 3, "sti)");
    EXPECT_TRUE(std::filesystem::is_empty(writablePath("settings.json.damaged")));

    // The name of the file set aside would be longer than the system allows.
    const auto longName = writablePath(std::string(250, 's'));
    ASSERT_TRUE(writeFile(longName, "{"));
    {
        Settings kept(longName);
        expectReport("sss", "cannot be set aside");
        kept.setInt("view", 5);
        kept.flush();
        kept.commit();
    }
    EXPECT_EQ(readFile(longName), "{");
}

}  // namespace
}  // namespace game::test
