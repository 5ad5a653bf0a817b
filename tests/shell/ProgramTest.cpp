#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <map>
#include <thread>

#include "support/VirtualDisplay.h"

namespace game::test {
namespace {

using engine::Settings;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

using Words = std::vector<std::string>;

/// The real program, for a new user, from a working folder that is not its own.
class Program : public testing::Test {
protected:
    [[nodiscard]] Process start(const Words& variables, const Words& options = {}) const {
        // The GL driver keeps memory for good, which is no leak of the game's.
        Words words{"env",
                    "-i",
                    "-C",
                    workingFolder,
                    "HOME=" + home.string(),
                    "SDL_AUDIODRIVER=dummy",
                    "LP_NUM_THREADS=2",
                    "ASAN_OPTIONS=detect_leaks=0"};
        words.insert(words.end(), variables.begin(), variables.end());
        words.insert(words.end(), runAs.begin(), runAs.end());
        words.push_back(program);
        words.insert(words.end(), options.begin(), options.end());
        return Process(words);
    }

    static void expectRefusal(Process&& game, const std::string& reason) {
        EXPECT_EQ(game.exitStatus(), EXIT_FAILURE);
        EXPECT_THAT(game.output(), HasSubstr("tolvenhurst: " + reason));
    }

    /// From here on as a user who is not root, whose home it is, and those folders in it: where the tests run as root,
    /// another user; where they do not, their own.
    void becomeAUser(const std::vector<fs::path>& folders = {}) {
        if (geteuid() != 0) return;
        runAs = {"setpriv", format("--reuid=%d", kUser), format("--regid=%d", kUser), "--clear-groups"};
        for (const fs::path& own : {scratch.path(), home}) ASSERT_EQ(chown(own.c_str(), kUser, kUser), 0);
        for (const fs::path& own : folders) ASSERT_EQ(chown(own.c_str(), kUser, kUser), 0);
    }

    static constexpr uid_t kUser = 65534;
    ScratchFolder scratch;
    fs::path home = scratch.path();
    std::string workingFolder = "/";
    Words runAs;
    std::string program = PROGRAM;
};

/// Whether the process has ended, though it is not waited for yet.
bool hasEnded(pid_t process) {
    std::ifstream stat(format("/proc/%d/stat", process));
    std::string line;
    std::getline(stat, line);
    return line.empty() || line.substr(line.rfind(')') + 2, 1) == "Z";
}

class ProgramOnADisplay : public Program {
protected:
    [[nodiscard]] Process play(Words variables = {}, const Words& options = {}) const {
        variables.push_back("DISPLAY=" + display.name());
        return start(variables, options);
    }

    /// Waits for a copy that refuses to start, closing its message box where the display has the fonts to show one.
    void expectItLeaves(Process&& game, const std::string& line) {
        EXPECT_TRUE(game.eventuallySays(line)) << game.output();
        EXPECT_TRUE(eventually([&] { return hasEnded(game.id()) || display.closeOtherWindow(); }));
        EXPECT_EQ(game.exitStatus(), EXIT_FAILURE);
        EXPECT_EQ(game.output(), line);
    }

    /// No window of the game's own is opened, even for a moment, by a copy that does not play.
    void expectNoWindowOfTheGame() {
        EXPECT_THAT(display.takeOpenedWindows(), testing::Each(testing::Not(testing::Eq(kWindowSize))));
    }

    static constexpr Size kWindowSize{1280, 768};
    VirtualDisplay display;
};

constexpr const char* kAlreadyOpen = "tolvenhurst: Tolvenhurst is already open in another window.\n";

TEST_F(ProgramOnADisplay, FillsItsWindowAtAnySizeAndEndsQuietlyWhenItIsClosed) {
    // A clean run leaks nothing, under the leak checker of a sanitizing build.
    auto game = play({"ASAN_OPTIONS=detect_leaks=1:print_suppressions=0"});
    ASSERT_EQ(display.waitForPicture(), (Size{1280, 768})) << game.output();
    display.resizeWindow({1500, 880});
    EXPECT_EQ(display.waitForPicture({1500, 880}), (Size{1500, 880}));

    display.closeWindow();
    EXPECT_EQ(game.exitStatus(), EXIT_SUCCESS);
    EXPECT_EQ(game.output(), "");
    EXPECT_EQ(Settings(home / ".local/share/tolvenhurst/settings.json").getFloat("Scale_Ratio"), 1);
}

/// For xdotool, in a window of 640 by 384: takes the mop and carries it to and fro over the footprints.
Words mopStroke() {
    Words stroke{"mousemove", "556", "184", "mousedown", "1"};
    for (int y = 45; y <= 235; y += 27) {
        for (int x = 320; x <= 490; x += 17) {
            stroke.insert(stroke.end(), {"sleep", "0.02", "mousemove", std::to_string(x), std::to_string(y)});
        }
    }
    stroke.insert(stroke.end(), {"mouseup", "1", "sleep", "0.5"});
    return stroke;
}

/// What a window of 640 by 384 shows of the mop's work in the bathroom.
struct Floor {
    double dirt = 1;  ///< the share of the floor under the dog that is the brown of the footprints
    int bar = 0;      ///< how many pixels of the progress bar's middle row its yellow covers, 3 to each step
};

Floor look(const engine::Image& seen) {
    Floor floor;
    if (seen.width != 640 || seen.height != 384) return floor;
    int brown = 0;
    int all = 0;
    for (int y = 170; y < 384; ++y) {
        for (int x = 300; x < 500; ++x, ++all) {
            const Color c = seen.at(x, y);
            brown += static_cast<int>(c.red > c.green && c.green > c.blue && c.red - c.blue >= 40 &&
                                      0.3 * c.red + 0.59 * c.green + 0.11 * c.blue < 150);
        }
    }
    floor.dirt = static_cast<double>(brown) / all;
    for (int x = 247; x < 380; ++x) {
        const Color c = seen.at(x, 28);
        floor.bar += static_cast<int>(c.red > 200 && c.green > 140 && c.blue < 150);
    }
    return floor;
}

TEST_F(ProgramOnADisplay, IsPlayedByMouseAndEscapeUntilTheBathroomFloorIsMopped) {
    auto game = play({}, {"--verbose"});
    ASSERT_NE(display.waitForPicture(), Size{}) << game.output();
    display.resizeWindow({640, 384});
    // Again and again, since a screen takes no input until it has made its entry.
    const auto repeatUntil = [&](Words input, const std::function<bool()>& condition) {
        input.insert(input.begin(), {"env", "DISPLAY=" + display.name(), "xdotool"});
        return eventually([&] { return Process(input).exitStatus() == 0 && condition(); });
    };
    const auto said = [&](const std::string& screen) { return [&game, screen] { return game.hasSaid(screen); }; };
    ASSERT_TRUE(repeatUntil({"mousemove", "9", "300", "key", "Escape"}, said("getInstance"))) << game.output();
    ASSERT_TRUE(repeatUntil({"mousemove", "414", "254", "click", "1"}, said("LevelScreen"))) << game.output();
    ASSERT_TRUE(repeatUntil({"mousemove", "140", "132", "click", "1"}, said("BathView"))) << game.output();

    Floor floor;
    ASSERT_TRUE(eventually([&] {
        floor = look(display.picture());
        return floor.dirt > 0.1 && floor.bar == 0;
    })) << "no footprints, or the bar is not empty: "
        << floor.dirt << ", " << floor.bar;
    // The window is watched while the mop goes to and fro: a second after the bar rises, the next view comes.
    std::atomic<bool> isMopping = true;
    std::thread mop([&] {
        Words stroke = mopStroke();
        stroke.insert(stroke.begin(), {"env", "DISPLAY=" + display.name(), "xdotool"});
        while (isMopping) Process(stroke).exitStatus();
    });
    const bool hasRisen = eventually([&] { return (floor = look(display.picture())).bar > 0; });
    isMopping = false;
    mop.join();
    ASSERT_TRUE(hasRisen) << game.output();
    EXPECT_LT(floor.dirt, 0.005) << "footprints are left on the floor as the bar rises";
    EXPECT_NEAR(floor.bar, 3, 1) << "the bar has risen by more than one step";

    display.closeWindow();
    EXPECT_EQ(game.exitStatus(), EXIT_SUCCESS);
}

TEST_F(Program, FitsASmallDisplay) {
    VirtualDisplay display({800, 600});
    const auto game = start({"DISPLAY=" + display.name()});
    EXPECT_EQ(display.waitForPicture(), (Size{800, 480})) << game.output();
}

TEST_F(ProgramOnADisplay, SpeaksTheLanguageOfTheLocale) {
    const auto game = play({"LANG=fr_FR.UTF-8", "LC_ALL=de_AT.UTF-8"}, {"--verbose"});
    EXPECT_TRUE(game.eventuallySays("call_multilang(10)\n")) << game.output();
}

TEST_F(ProgramOnADisplay, SleepsWhileItIsMinimised) {
    const auto game = play({}, {"--verbose"});
    ASSERT_NE(display.waitForPicture(), Size{}) << game.output();
    display.minimiseWindow();
    ASSERT_TRUE(game.eventuallySays("background"));
    // Fewer than ten wakes in half a second, however long a busy machine lets the test sleep.
    const long before = game.sleeps();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(500ms);
    const double halfSeconds = (std::chrono::steady_clock::now() - start) / 500.0ms;
    EXPECT_LT(static_cast<double>(game.sleeps() - before), 10 * halfSeconds);

    display.restoreWindow();
    EXPECT_TRUE(game.eventuallySays("foreground"));
    EXPECT_NE(display.waitForPicture(), Size{});
}

TEST_F(ProgramOnADisplay, PlaysOnWithoutASoundCardOrAWritableFolder) {
    auto game = play({"SDL_AUDIODRIVER=alsa", "AUDIODEV=none such", "XDG_DATA_HOME=/dev/null/data"});
    ASSERT_NE(display.waitForPicture(), Size{}) << game.output();
    ASSERT_TRUE(game.eventuallySays("audio"));
    display.closeWindow();
    EXPECT_EQ(game.exitStatus(), EXIT_SUCCESS);
    EXPECT_THAT(game.output(),
                MatchesRegex("tolvenhurst: /dev/null/data/tolvenhurst/settings.json: cannot be written[^\n]*\n"
                             "tolvenhurst: no audio device[^\n]*\n"));
}

TEST_F(ProgramOnADisplay, KeepsItsProgressInTheHomeFolderWhenTheDataFolderNamedIsRelative) {
    workingFolder = home / "elsewhere";
    fs::create_directory(workingFolder);
    auto game = play({"XDG_DATA_HOME=data"});
    ASSERT_NE(display.waitForPicture(), Size{}) << game.output();
    display.closeWindow();
    EXPECT_EQ(game.exitStatus(), EXIT_SUCCESS);
    EXPECT_TRUE(fs::is_regular_file(home / ".local/share/tolvenhurst/settings.json"));
    EXPECT_FALSE(fs::exists(workingFolder + "/data"));
}

/// The names, times and contents of what a folder holds.
std::map<std::string, std::pair<fs::file_time_type, std::string>> contentsOf(const fs::path& folder) {
    std::map<std::string, std::pair<fs::file_time_type, std::string>> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        contents[entry.path().string()] = {entry.last_write_time(), engine::readFile(entry.path()).value_or("")};
    }
    return contents;
}

TEST_F(ProgramOnADisplay, StartedTwiceSaysThatItIsOpenAndLeavesTheFirstCopysDataAlone) {
    auto first = play();
    ASSERT_NE(display.waitForPicture(), Size{}) << first.output();
    const fs::path data = home / ".local/share/tolvenhurst";
    ASSERT_TRUE(eventually([&] { return fs::exists(data / "settings.json"); }));
    // Held still, so that all that changes in its folder is what the second copy does.
    kill(first.id(), SIGSTOP);
    const auto before = contentsOf(data);

    display.takeOpenedWindows();
    expectItLeaves(play(), kAlreadyOpen);
    expectNoWindowOfTheGame();
    EXPECT_EQ(contentsOf(data), before);

    kill(first.id(), SIGCONT);
    display.closeWindow();
    EXPECT_EQ(first.exitStatus(), EXIT_SUCCESS);
}

class OneCopy : public ProgramOnADisplay {
protected:
    /// Two copies, one after the other, whatever a careless or hostile hand left where the game keeps its data.
    void expectOnlyTheFirstToPlay(bool asAUser) {
        const fs::path top = home;
        const std::pair<const char*, std::function<void(const fs::path&)>> plants[] = {
            {"nothing", [](const fs::path&) {}},
            {"a link at the name of the lock file that the game once kept",
             [](const fs::path& data) { fs::create_symlink(data / "settings.json", data / kOldLock); }},
            {"a file there that the user may not open",
             [](const fs::path& data) {
                 ASSERT_TRUE(engine::writeFile(data / kOldLock, ""));
                 fs::permissions(data / kOldLock, fs::perms::none);
             }},
            {"a FIFO there that the user may only read",
             [](const fs::path& data) { ASSERT_EQ(mkfifo((data / kOldLock).c_str(), 0444), 0); }},
            {"a folder there", [](const fs::path& data) { fs::create_directory(data / kOldLock); }},
            {"the data folder a link to another folder",
             [](const fs::path& data) {
                 fs::rename(data, data.parent_path() / "elsewhere");
                 fs::create_directory_symlink("elsewhere", data);
             }},
        };
        for (int run = 0; const auto& [what, plant] : plants) {
            SCOPED_TRACE(what);
            home = top / std::to_string(run++);
            const fs::path data = home / ".local/share/tolvenhurst";
            fs::create_directories(data);
            plant(data);
            if (asAUser) becomeTheUserOf(data);

            auto first = play();
            ASSERT_NE(display.waitForPicture(), Size{}) << first.output();
            display.takeOpenedWindows();
            expectItLeaves(play(), kAlreadyOpen);
            expectNoWindowOfTheGame();
            EXPECT_NE(display.waitForPicture(), Size{}) << "the first copy plays on";
            display.closeWindow();
            EXPECT_EQ(first.exitStatus(), EXIT_SUCCESS) << first.output();
        }
    }

    /// All of it but what was planted in it, and the home folder.
    void becomeTheUserOf(const fs::path& data) { becomeAUser({home / ".local", home / ".local/share", data}); }

    static constexpr const char* kOldLock = "tolvenhurst.lock";
};

TEST_F(OneCopy, PlaysWhateverLiesWhereItKeepsItsDataForTheUserOfTheTests) {
    expectOnlyTheFirstToPlay(false);
}

TEST_F(OneCopy, PlaysWhateverLiesWhereItKeepsItsDataForAUserWhoIsNotRoot) {
    expectOnlyTheFirstToPlay(true);
}

TEST_F(OneCopy, IsNoCopyThatCannotLockAFolderItCouldWriteIn) {
    const fs::path data = home / ".local/share/tolvenhurst";
    fs::create_directories(data);
    becomeTheUserOf(data);
    // Written and searched, but not read: it cannot be opened to be locked.
    fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
    expectItLeaves(play(),
                   "tolvenhurst: " + data.string() +
                       " cannot be locked (Permission denied), so Tolvenhurst cannot tell whether it is open in "
                       "another window already.\n");
    expectNoWindowOfTheGame();
}

TEST_F(ProgramOnADisplay, TellsWhyItsDataFolderCannotBeMade) {
    const fs::path shared = home / "shared";
    fs::create_directory(shared);
    fs::permissions(shared,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    becomeAUser();
    auto game = play({"XDG_DATA_HOME=" + shared.string()});
    ASSERT_NE(display.waitForPicture(), Size{}) << game.output();
    display.closeWindow();
    EXPECT_EQ(game.exitStatus(), EXIT_SUCCESS);
    EXPECT_THAT(game.output(),
                HasSubstr(shared.string() + "/tolvenhurst/settings.json: cannot be written (Permission denied)"));
}

TEST_F(ProgramOnADisplay, KeepsItsDataInTheHomeFolderOfThePasswordDatabaseWhenHomeIsEmptyOrRelative) {
    // The user is root in a user and mount namespace of its own, whose entry in the password database is made here.
    if (Process({"unshare", "--user", "--map-root-user", "--mount", "true"}).exitStatus() != 0) {
        GTEST_SKIP() << "no user and mount namespace can be had here";
    }
    const fs::path top = home;
    for (const char* given : {"", "home"}) {
        SCOPED_TRACE(std::string("HOME=") + given);
        home = top / (std::string("with HOME=") + given);
        const fs::path passwords = home / "passwd";
        const fs::path realHome = home / "the home";
        fs::create_directories(realHome);
        ASSERT_TRUE(engine::writeFile(passwords, "root:x:0:0:root:" + realHome.string() + ":/bin/sh\n"));
        workingFolder = home / "elsewhere";
        fs::create_directories(fs::path(workingFolder) / given);
        program = "unshare";
        auto game = start({"DISPLAY=" + display.name(), std::string("HOME=") + given},
                          {"--user", "--map-root-user", "--mount", "sh", "-c",
                           "mount --bind \"$0\" /etc/passwd || exit 77\nexec \"$1\"", passwords, PROGRAM});
        ASSERT_NE(display.waitForPicture(), Size{}) << game.output();
        display.closeWindow();
        const auto status = game.exitStatus();
        if (status == 77) GTEST_SKIP() << "no password database can be put in place here: " << game.output();
        EXPECT_EQ(status, EXIT_SUCCESS) << game.output();
        EXPECT_TRUE(fs::is_regular_file(realHome / ".local/share/tolvenhurst/settings.json"));
        // Not even in a folder of that name, where there is one.
        EXPECT_TRUE(fs::is_empty(fs::path(workingFolder) / given));
    }
}

TEST_F(ProgramOnADisplay, RefusesToStartWithoutGl) {
    // Every library that SDL could draw through, by GLX or by EGL, is one that is not there.
    const std::string missing = (home / "no such library.so").string();
    expectRefusal(
        play({"SDL_VIDEO_GL_DRIVER=" + missing, "SDL_OPENGL_LIBRARY=" + missing, "SDL_VIDEO_EGL_DRIVER=" + missing}),
        "no OpenGL ES 2.0");
}

TEST_F(Program, SaysWhyItCannotStart) {
    expectRefusal(start({}, {"--verbose", "--loud"}), "unknown option '--loud'");
    expectRefusal(start({}), "no display");

    program = home / "tolvenhurst";
    fs::copy_file(PROGRAM, program);
    expectRefusal(start({}), (fs::canonical(home) / "assets").string());
}

TEST_F(Program, GivesHelpWithoutADisplay) {
    auto game = start({}, {"--help"});
    EXPECT_EQ(game.exitStatus(), EXIT_SUCCESS);
    EXPECT_THAT(game.output(), HasSubstr("--fullscreen"));
}

}  // namespace
}  // namespace game::test
