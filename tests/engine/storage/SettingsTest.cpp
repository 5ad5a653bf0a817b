/*
 * Tests how settings and files reach the disk and come back, against a real file system. Most
 * tests put a file at the settings path, restart the engine so that a new store loads it, and then
 * check the values, the reports and the names left in the folder. Values are often read back
 * through a second Settings object, which knows only what is on disk. The write() at the end
 * replaces the C library's for the whole program, and one atomic flag tells it to fail once. Tests
 * that change the umask, a signal handler or capabilities put them back.
 */
#include <fcntl.h>
#include <linux/capability.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/PlantedLinks.h"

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

// The kernel header gives the structures but declares no function, so the call is made by number.
// As with any syscall(), failure is -1 with errno set.
int capget(__user_cap_header_struct* header, __user_cap_data_struct* data) {
    return static_cast<int>(syscall(SYS_capget, header, data));
}

// With a process number of 0 in the header, it changes the calling thread only.
int capset(__user_cap_header_struct* header, const __user_cap_data_struct* data) {
    return static_cast<int>(syscall(SYS_capset, header, data));
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // Takes in folders and dot files as well, bare names without their path. The order is
    // unspecified, so callers must compare without regard to it.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// All that this process has read from files and pipes so far.
std::uintmax_t bytesRead() {
    // The count only grows and takes in every thread, so callers subtract an earlier reading from
    // a later one.
    std::ifstream counters("/proc/self/io");
    std::string name;
    std::uintmax_t value = 0;
    // A line such as "rchar: 4292" splits at the space, so the colon stays in the name that is
    // compared.
    while (counters >> name >> value) {
        if (name == "rchar:") return value;
    }
    ADD_FAILURE() << "the kernel does not count what is read";
    return 0;
}

/// Makes the next write to a file fail as a signal that comes in the middle of it would. Every write of the test
/// program comes here first, and all but that one go on as they are.
std::atomic<bool> isWriteToBeInterrupted = false;

class Storage : public EngineTest {
protected:
    // Static, so that lambdas without a capture can name the file too.
    static std::filesystem::path file() { return writablePath("settings.json"); }

    // The content must be in place before the restart, since the store reads it when it starts. A
    // failed ASSERT here leaves only this helper, and the test goes on.
    void startWith(const std::string& content) {
        ASSERT_TRUE(writeFile(file(), content));
        restartEngine();
    }
};

TEST_F(Storage, AllThatIsFlushedInAFrameReachesTheDiskAtItsEnd) {
    // Inside a frame flush() does not write yet: the file is still absent after the first one, and
    // both values are there once step() returns.
    stage->scheduleOnce("save", 0, [] {
        settings().setInt("view", 3);
        settings().flush();
        EXPECT_FALSE(fileExists(file()));
        settings().setBool("sticker", true);
        settings().flush();
    });
    step();
    // A second store, so that values merely held in memory by settings() cannot satisfy the
    // checks.
    const Settings onDisk(file());
    EXPECT_EQ(onDisk.getInt("view"), 3);
    EXPECT_TRUE(onDisk.getBool("sticker"));
}

TEST_F(Storage, EveryTypeSurvivesAnExitInMidFrame) {
    settings().setInt("int", -7);
    // A float without a fraction must still read back as a float, even if its text looks like an
    // integer.
    settings().setFloat("whole", 1);
    settings().setFloat("float", 0.1f);
    settings().setString("text", "\"größe\"\n");
    // The byte 0xff occurs in no valid UTF-8, and JSON text must be UTF-8. It comes back as the
    // three bytes of U+FFFD.
    settings().setString("not UTF-8", "\xff");
    // No step() follows, so the restart itself has to bring the values to disk.
    settings().flush();
    restartEngine();
    EXPECT_EQ(settings().getInt("int"), -7);
    EXPECT_EQ(settings().getFloat("whole"), 1);
    EXPECT_EQ(settings().getFloat("float"), 0.1f);
    EXPECT_EQ(settings().getString("text"), "\"größe\"\n");
    EXPECT_EQ(settings().getString("not UTF-8"), "\xef\xbf\xbd") << "kept as the replacement character";
}

TEST_F(Storage, AValueOfTheWrongTypeReadsAsAbsent) {
    // The last two are integers too large for an int. Cut to 32 bits, 4294967299 (2^32 + 3) would
    // read as 3 and 18446744073709551615 as -1, where the default of 42 is expected.
    for (const std::string value : {"\"3\"", "true", "1.5", "null", "[3]", "4294967299", "18446744073709551615"}) {
        startWith(R"({"good": 1, "view": )" + value + "}");
        EXPECT_EQ(settings().getInt("view", 42), 42) << value;
        // The neighbour still reads, so one bad value does not condemn the file.
        EXPECT_EQ(settings().getInt("good"), 1);
    }
}

TEST_F(Storage, EachDamagedSettingsFileIsKeptAndReported) {
    // Cut off within a key, empty, and valid JSON that is no object. The files set aside stay in
    // the folder, so the second and third need a number in their names.
    const std::string cases[][2] = {{R"({"view": 3, "sti)", "settings.json.damaged"},
                                    {"", "settings.json.damaged-2"},
                                    {"[3]", "settings.json.damaged-3"}};
    for (const auto& [content, keptAs] : cases) {
        startWith(content);
        expectReport(keptAs, "is damaged");
        EXPECT_EQ(settings().getInt("view"), 0);
    }
    // After the damage the store must still be able to write, and must leave the three kept files
    // as they were.
    settings().setInt("view", 5);
    settings().flush();
    restartEngine();
    EXPECT_EQ(settings().getInt("view"), 5);
    for (const auto& [content, keptAs] : cases) EXPECT_EQ(readFile(writablePath(keptAs)), content);
}

TEST_F(Storage, AnUnwritableFolderIsReportedOnceAndLosesNothingIfItRecovers) {
    addFile("plain", "");
    // The parent is a plain file, so the folder cannot be made and each attempt ends in ENOTDIR.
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

    // With the plain file gone the folder can be made. No value is set again, so this flush must
    // still owe the disk the 3 from the failed rounds.
    std::filesystem::remove(assetPath("plain"));
    settings().flush();
    restartEngine();
    EXPECT_EQ(settings().getInt("view"), 3);
}

TEST_F(Storage, AFileIsReplacedWholeOrNotAtAll) {
    addFile("photo", "old");
    // A hard link is a second name for the same file. It goes on showing "old" only if the next
    // write puts a new file at the name; writing in place would change both.
    std::filesystem::create_hard_link(assetPath("photo"), assetPath("as it was opened"));
    addFile("photo", "new");
    EXPECT_EQ(readFile(assetPath("as it was opened")), "old");

    {
        // Five bytes against a limit of three. The scope ends the limit before anything else is
        // checked.
        const FileSizeLimit limit(3);
        EXPECT_FALSE(writeFile(assetPath("photo"), "newer"));
    }
    expectReport("photo", "File too large");
    EXPECT_EQ(readFile(assetPath("photo")), "new");
    // The failed write must not leave its temporary file behind either.
    EXPECT_THAT(namesIn(assetPath("")), UnorderedElementsAre("photo", "as it was opened"));
}

TEST_F(Storage, NoWriteFollowsALinkPlantedAtItsTemporaryName) {
    const auto outside = host.scratch.path() / "the player's";
    ASSERT_TRUE(writeFile(outside, "mine"));
    // Two ways to the disk, the settings store and a picture, each of which must report success
    // although a link stands in its way.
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
        const LinkAtEveryTemporaryName planter(outside);
        EXPECT_TRUE(write());
        // Fatal, because planted[0] is read below.
        ASSERT_THAT(planter.planted, testing::SizeIs(1));
        EXPECT_EQ(readFile(outside), "mine");
        EXPECT_TRUE(std::filesystem::is_symlink(planter.planted[0])) << "not ours to remove";
        EXPECT_FALSE(std::filesystem::is_symlink(writablePath(name)));
    }
}

TEST_F(Storage, AReplacedFileKeepsItsMode) {
    namespace fs = std::filesystem;
    // Fixed, so that the outcome does not hang on the caller's umask. With 022, a file asked for
    // with mode 0774 would come out as 0754, while 0600 would pass unchanged.
    const mode_t before = umask(022);
    // The second is one that the umask would change, were the mode only asked for when the file is made.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The file has to exist before its mode can be set, and this value differs from the 1 that
        // replaces it.
        settings().setInt("view", static_cast<int>(mode));
        settings().flush();
        step();
        fs::permissions(file(), mode);
        settings().setInt("view", 1);
        settings().flush();
        step();
        EXPECT_EQ(fs::status(file()).permissions(), mode);
        EXPECT_EQ(Settings(file()).getInt("view"), 1);
    }
    umask(before);
}

TEST_F(Storage, ASettingsFileLargerThanAnyItWritesIsSetAsideUnread) {
    // Spaces after the object are valid JSON, so the first case is wrong in its size alone: 11
    // bytes more than kLargestFile.
    const std::string padding(Settings::kLargestFile, ' ');
    // What the store may read of any file, judged by the bytes read and not by whether the host runs out of memory;
    // and a file that a store without that cap, or with a larger one, reads whole and is seen to.
    constexpr std::uintmax_t kMostRead = 8 << 20;
    // Growing a file this way leaves a hole that reads as zeros, so the size costs next to no disk
    // space where the file system supports it.
    constexpr std::uintmax_t kSparse = std::uintmax_t{256} << 20;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"sound, but too long", [&] { ASSERT_TRUE(writeFile(file(), R"({"view": 3})" + padding)); }},
        {"sparse, of 256 MiB", [] { std::filesystem::resize_file(file(), kSparse); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // The sparse case only resizes, so there must be a file already.
        ASSERT_TRUE(writeFile(file(), "{}"));
        make();
        const auto before = bytesRead();
        // Everything the engine reads while it restarts counts towards the limit, not the settings
        // file alone.
        restartEngine();
        EXPECT_LE(bytesRead() - before, kMostRead);
        expectReport("settings.json", "is damaged and kept as");
        EXPECT_EQ(settings().getInt("view"), 0);
        settings().setInt("view", 5);
        settings().flush();
        step();
        EXPECT_EQ(Settings(file()).getInt("view"), 5);
        // Frees the usual name for the next case.
        std::filesystem::remove(writablePath("settings.json.damaged"));
        // Never on to a larger one, which a store without a cap would try to read whole.
        ASSERT_FALSE(HasFailure());
    }
}

TEST_F(Storage, AReadCutShortByASignalGoesOn) {
    const auto fifo = writablePath("slow");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};  // and no SA_RESTART, so that the read in progress fails with EINTR
    struct sigaction before {};
    sigaction(SIGUSR1, &quiet, &before);
    // The signal must go to this very thread; one sent to the process could be taken by any other.
    const pthread_t reader = pthread_self();
    std::jthread writer([&] {
        // A reader that gave up leaves a pipe that fails this write, and does not end the process.
        sigset_t pipe{};
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        // Opening a FIFO for writing waits until the reader has opened it. The first pause then
        // lets the reader block in its read, and the signal arrives while there is nothing to
        // return.
        const int descriptor = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pthread_kill(reader, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        static_cast<void>(write(descriptor, "late", 4));
        close(descriptor);
    });
    EXPECT_EQ(readFile(fifo), "late");
    // Joined before the old handler returns, since a SIGUSR1 that met the default action would end
    // the process.
    writer.join();
    sigaction(SIGUSR1, &before, nullptr);
}

TEST_F(Storage, AWriteCutShortByASignalGoesOn) {
    const std::string content(100000, 'w');
    isWriteToBeInterrupted = true;
    EXPECT_TRUE(writeFile(writablePath("interrupted"), content));
    // The flag is cleared by the write that fails, so this proves that the interruption took place
    // and the success above means something.
    EXPECT_FALSE(isWriteToBeInterrupted) << "no write was interrupted";
    isWriteToBeInterrupted = false;
    EXPECT_EQ(readFile(writablePath("interrupted")), content);
}

TEST_F(Storage, TwoWritersOfOneFileNeitherFailNorMix) {
    const auto file = writablePath("shared");
    // Different letters and lengths, so that a mixture, or the tail of the longer under the
    // shorter, matches neither.
    const std::string contents[] = {std::string(100000, 'a'), std::string(70000, 'b')};
    std::atomic<int> failures = 0;
    std::vector<std::jthread> writers;
    for (const std::string& content : contents) {
        writers.emplace_back([&] {
            for (int time = 0; time < 200; ++time) failures += writeFile(file, content, OnFailure::KeepQuiet) ? 0 : 1;
        });
    }
    // Destroying a jthread joins it, so both writers are done before anything is checked.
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
    // What goes is old, begins with a dot and has twelve characters between the name and ".tmp".
    // Each of the others breaks one of these rules: too new, only five characters, no leading dot,
    // or no such part at all.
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

/// The file is read, and the values written, by a store that cannot read it: it is told once and left as it is.
class UnreadableStorage : public Storage {
protected:
    static constexpr const char* kStored = R"({"view": 3})";

    void expectLeftAsItIs(const std::string& reason) {
        namespace fs = std::filesystem;
        // Looks at the link itself and not at its target, so a link replaced by a plain file would
        // be noticed.
        const auto type = fs::symlink_status(file()).type();
        restartEngine();
        expectReport("settings.json", reason);
        EXPECT_EQ(settings().getInt("view", -1), -1);
        EXPECT_FALSE(settings().canStore());
        // Two more rounds of writing, either of which would bring a second report if the store
        // tried the file again.
        for (int view = 1; view <= 2; ++view) {
            settings().setInt("view", view);
            settings().flush();
            step();
        }
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_EQ(fs::symlink_status(file()).type(), type);
        // The one regular file is that of the permission test. Its mode is opened up so that the
        // content can be compared.
        if (type == fs::file_type::regular) {
            fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(readFile(file()), kStored);
        }
        EXPECT_THAT(namesIn(writablePath("")), Each(Not(HasSubstr("settings.json.")))) << "nothing set aside";
        // Clears the path for the next case; a link is removed without touching its target.
        fs::remove_all(file());
    }
};

TEST_F(UnreadableStorage, IsToldOnceAndLeftAsItIsForTheRun) {
    namespace fs = std::filesystem;
    // Reading /proc/self/mem from its start asks for address 0, which is not mapped, hence the
    // input/output error. A FIFO without a writer would hold up a plain open for ever, so the
    // store must tell what it is without waiting.
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"a disk that fails", [] { fs::create_symlink("/proc/self/mem", file()); }, "Input/output error"},
        {"a folder", [] { fs::create_directory(file()); }, "is no file"},
        {"a FIFO", [] { ASSERT_EQ(mkfifo(file().c_str(), 0600), 0); }, "is no file"},
    };
    for (const auto& [what, make, reason] : cases) {
        SCOPED_TRACE(what);
        make();
        expectLeftAsItIs(reason);
    }
}

/// For as long as it lives, the thread has no power to read or write what the file modes deny it, even as root.
class BoundByFileModes {
public:
    BoundByFileModes() {
        if (capget(&header_, before_.data()) != 0) return;
        // Only the effective set is reduced. The powers stay permitted, which is what lets the
        // destructor take them back.
        auto bound = before_;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            // Both capabilities have numbers below 32, so their bits are in the first word.
            bound[0].effective &= ~(1U << capability);
        }
        isDropped_ = capset(&header_, bound.data()) == 0;
    }
    ~BoundByFileModes() {
        if (isDropped_) capset(&header_, before_.data());
    }
    // A copy would restore the capabilities a second time, perhaps while the other is still meant
    // to bind.
    BoundByFileModes(const BoundByFileModes&) = delete;
    BoundByFileModes& operator=(const BoundByFileModes&) = delete;

private:
    // Process 0 means the calling thread, so the object must be destroyed on the thread that made
    // it.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
    bool isDropped_ = false;
};

TEST_F(UnreadableStorage, WithoutTheRightToReadItIsToldOnceAndLeftAsItIs) {
    ASSERT_TRUE(writeFile(file(), kStored));
    std::filesystem::permissions(file(), std::filesystem::perms::none);
    // Made after the file is written and its mode taken away, and in force until the test ends.
    const BoundByFileModes bound;
    // Not by access(), which takes back for root the powers that this thread gave up.
    if (const int descriptor = open(file().c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        close(descriptor);
        GTEST_SKIP() << "this process may read a file whatever its mode, and cannot give up that power";
    }
    expectLeftAsItIs("Permission denied");
}

TEST_F(Storage, ADamagedFileThatCannotTakeItsUsualNameAsideIsKeptWhole) {
    // A file cannot be renamed onto a folder, so the store has to move on to the next name.
    std::filesystem::create_directory(writablePath("settings.json.damaged"));
    startWith(R"({"view": 3, "sti)");
    expectReport("settings.json", "is damaged and kept as");
    settings().setInt("view", 5);
    settings().flush();
    step();
    EXPECT_EQ(readFile(writablePath("settings.json.damaged-2")), R"({"view": 3, "sti)");
    // The damaged file must not have been moved into the folder either.
    EXPECT_TRUE(std::filesystem::is_empty(writablePath("settings.json.damaged")));

    // The name of the file set aside would be longer than the system allows.
    const auto longName = writablePath(std::string(250, 's'));
    ASSERT_TRUE(writeFile(longName, "{"));
    {
        // The scope destroys the store before the file is read back, so whatever it does at its
        // end is covered too.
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

/// Stands in for the C library's, for the whole test program.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the library's own names are reserved
extern "C" ssize_t write(int descriptor, const void* data, std::size_t size) {
    // Not the standard three, which the test's own output goes to.
    if (descriptor > STDERR_FILENO && game::test::isWriteToBeInterrupted.exchange(false)) {
        // What a caller sees when a signal comes before any byte is written. The exchange gives
        // this to one write only, even if several threads write at once.
        errno = EINTR;
        return -1;
    }
    // Called by number, because write() here would call this function again.
    return syscall(SYS_write, descriptor, data, size);
}
