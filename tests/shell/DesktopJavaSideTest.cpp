/*
 * Tests what the desktop does in place of the Java side: it copies the share image into a pictures
 * folder, tells the player, and opens a viewer. A photo is first written as the share image by
 * takePhoto, then handed over through demoClass, and the results are read from the folder, the log
 * and the message boxes. Success goes to a desktop notification or, without one, to the log, and
 * failure to a message box. Notifications and viewers run beside the game, so their results are
 * awaited with eventually, mostly with calls to watch.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

#include "NotificationService.h"
#include "desktop/DesktopJavaSide.h"
#include "shell/demoClass.h"
#include "support/FileSizeLimit.h"
#include "support/HeadlessEngine.h"
#include "support/PlantedLinks.h"
#include "support/Process.h"
#include "toolkit/Snapshot.h"

namespace game::test {
namespace {

using engine::readFile;
using engine::writeFile;

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Gives each test its own scratch folder with a pictures folder and a viewer, neither of which
// exists until something creates it.
class DesktopAnswers : public testing::Test {
protected:
    DesktopAnswers() {
        // A space, a semicolon and $(c) would be split or run by a shell, so a path that comes
        // through whole was not put into a command line.
        game.host.writable = folder / "a b; $(c)";
        // No notification service, unless a test starts one: what went well is told in the log.
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no bus").string()).c_str(), 1);
    }

    /// Each save tells the name it found, so that nobody taps again to be sure.
    [[nodiscard]] std::string toldSaved(const std::string& name) const {
        return "The photo was saved in " + pictures.string() + " as " + name + ".";
    }

    /// Whether the log tells it, once what the desktop could not show is logged.
    bool eventuallyLogged(const std::string& line) {
        // Each try calls watch and then searches the whole log, so a line that came on an earlier
        // try counts too.
        return eventually([&] {
            java.watch();
            return std::ranges::find(game.debugLog, line) != game.debugLog.end();
        });
    }

    /// As the album's save button does, and gives the file that it wrote.
    static std::string takePhoto(std::uint8_t shade = 0) {
        // Another shade gives other bytes in the file, which lets a test tell its photos apart.
        EXPECT_TRUE(saveShareImage(Image(2, 2, Color{shade, shade, shade})));
        return readFile(writablePath(kShareImage)).value_or("");
    }

    // The viewer is started as a program of its own, so the script needs its first line and the
    // right to be executed.
    void installViewer(const std::string& script) {
        EXPECT_TRUE(writeFile(viewer, "#!/bin/sh\n" + script));
        fs::permissions(viewer, fs::perms::owner_all);
    }

    // Wants exactly one error and one message, and empties both lists, so that a test can check
    // several failures one after the other.
    void expectFailureTold(const std::string& reason) {
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(std::exchange(game.host.messages, {}), ElementsAre(HasSubstr("could not")));
    }

    HeadlessEngine game;
    fs::path folder = game.host.scratch.path();
    fs::path pictures = folder / "Pictures";
    fs::path viewer = folder / "viewer";
    // Declared last, as it is built from the two paths above, and so it is destroyed first, while
    // the game is still there. It is also built before the constructor's body or a test sets the
    // bus address, which therefore must be looked up later, for the notification itself.
    desktop::DesktopJavaSide java{pictures, viewer};
};

TEST_F(DesktopAnswers, SavingNeverOverwritesAPicture) {
    const auto first = takePhoto(1);
    demoClass::saveToGallry(kShareImage);
    // Takes the next name between two saves, so the second photo has to move on to 003.
    ASSERT_TRUE(writeFile(pictures / "Tolvenhurst-002.png", "the user's"));
    const auto second = takePhoto(2);
    demoClass::saveToGallry(kShareImage);

    std::vector<std::string> contents;
    for (const auto& file : fs::directory_iterator(pictures)) contents.push_back(readFile(file).value_or(""));
    EXPECT_THAT(contents, testing::UnorderedElementsAre(first, "the user's", second));
    EXPECT_EQ(readFile(pictures / "Tolvenhurst-003.png"), second);
    EXPECT_TRUE(eventuallyLogged(toldSaved("Tolvenhurst-001.png")));
    EXPECT_TRUE(eventuallyLogged(toldSaved("Tolvenhurst-003.png")));
    EXPECT_THAT(game.host.messages, IsEmpty()) << "no message box stops the game for a save that went well";
}

TEST_F(DesktopAnswers, TheLogShowsAHostileFolderNameAndDesktopWithoutTheirEscapes) {
    const NotificationService desktop(0, "refused\x1b]0;owned\x07");
    setenv("DBUS_SESSION_BUS_ADDRESS", desktop.address().c_str(), 1);
    // While this second object lives, the calls through demoClass reach it and not java, as its
    // folder in the log shows.
    desktop::DesktopJavaSide hostile{folder / "Pictures\x1b[2J", viewer};
    takePhoto();
    demoClass::saveToGallry(kShareImage);
    // The escape byte has to appear as the four characters \x1b, which a terminal prints instead
    // of obeying.
    EXPECT_THAT(game.debugLog, Contains(testing::AllOf(testing::StartsWith("Saved "), HasSubstr("Pictures\\x1b[2J"))));
    EXPECT_TRUE(eventually([&] {
        hostile.watch();
        return std::ranges::count_if(game.debugLog, [](const std::string& line) {
                   return line.starts_with("The photo was saved in ");
               }) == 1;
    }));
    EXPECT_THAT(game.debugLog, Contains(HasSubstr("refused\\x1b]0;owned\\x07")));
    EXPECT_THAT(game.debugLog, testing::Each(Not(HasSubstr("\x1b"))));
}

TEST_F(DesktopAnswers, ASavedPhotoIsToldByTheDesktopWithoutHoldingUpTheGame) {
    const NotificationService desktop(1.0);
    setenv("DBUS_SESSION_BUS_ADDRESS", desktop.address().c_str(), 1);
    takePhoto();
    const auto start = std::chrono::steady_clock::now();
    demoClass::saveToGallry(kShareImage);
    // Only the call itself is timed. The notification is still on its way then and is awaited
    // below.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    ASSERT_TRUE(eventually([&] { return !desktop.shown().empty(); }));
    EXPECT_THAT(desktop.shown(), ElementsAre(toldSaved("Tolvenhurst-001.png")));
    java.watch();
    // The log is the fallback: once the desktop has shown the message, it must not be told there
    // again.
    EXPECT_THAT(game.debugLog, Not(Contains(toldSaved("Tolvenhurst-001.png"))));
    EXPECT_THAT(game.host.messages, IsEmpty());
}

TEST_F(DesktopAnswers, TheGameEndsAtOnceThoughTheDesktopNeverAnswersAndLogsWhatItCouldNotTell) {
    const NotificationService desktop(3600);
    setenv("DBUS_SESSION_BUS_ADDRESS", desktop.address().c_str(), 1);
    // Kept by pointer, so that its end can be brought about and timed in the middle of the test.
    auto ending = std::make_unique<desktop::DesktopJavaSide>(pictures, viewer);
    for (int photo = 1; photo <= 3; ++photo) {
        takePhoto(static_cast<std::uint8_t>(photo));
        demoClass::saveToGallry(kShareImage);
    }
    // The first is with the desktop, the others wait for it.
    ASSERT_TRUE(eventually([&] { return fs::exists(pictures / "Tolvenhurst-003.png"); }));
    const auto start = std::chrono::steady_clock::now();
    ending.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    for (const char* name : {"Tolvenhurst-001.png", "Tolvenhurst-002.png", "Tolvenhurst-003.png"}) {
        // Nobody calls watch here, so the destructor itself must log both the message under way
        // and the two that waited.
        EXPECT_THAT(game.debugLog, Contains(toldSaved(name)));
    }
    EXPECT_THAT(game.debugLog, Contains("No notification: the desktop did not take it in time"));
}

TEST_F(DesktopAnswers, SavingFollowsNoLinkPlantedInThePicturesFolder) {
    const fs::path outside = folder / "the user's";
    ASSERT_TRUE(writeFile(outside, "mine"));
    fs::create_directories(pictures);
    // The name counts as taken although it is a link, so the second photo becomes 003 and nothing
    // is written through the link.
    fs::create_symlink(outside, pictures / "Tolvenhurst-002.png");
    std::vector<std::string> photos;
    for (const std::uint8_t shade : {1, 2}) {
        photos.push_back(takePhoto(shade));
        const LinkAtEveryTemporaryName planter(outside);
        demoClass::saveToGallry(kShareImage);
        // A copy is first written under a hidden temporary name. The planter puts a link at that
        // name too, and the file it points to must keep its "mine" all the same.
        EXPECT_THAT(planter.planted, ElementsAre(testing::StartsWith((pictures / ".Tolvenhurst").string())));
    }
    EXPECT_EQ(readFile(outside), "mine");
    EXPECT_EQ(readFile(pictures / "Tolvenhurst-001.png"), photos[0]);
    EXPECT_EQ(readFile(pictures / "Tolvenhurst-003.png"), photos[1]);
    EXPECT_TRUE(eventuallyLogged(toldSaved("Tolvenhurst-001.png")));
    EXPECT_TRUE(eventuallyLogged(toldSaved("Tolvenhurst-003.png")));
}

TEST_F(DesktopAnswers, CopiesThePictureThatTheGameMadeWhateverLiesAtItsNameSinceAndWaitsForNothing) {
    const fs::path outside = folder / "the user's";
    ASSERT_TRUE(writeFile(outside, "not for the Pictures folder"));
    // What may lie at the image's name by the time it is copied. Opening that name again would
    // copy the other file through either link, never finish with /dev/zero, and wait forever at
    // the FIFO.
    const std::pair<const char*, std::function<void(const fs::path&)>> swaps[] = {
        {"a hard link to another file", [&](const fs::path& image) { fs::create_hard_link(outside, image); }},
        {"a link to another file", [&](const fs::path& image) { fs::create_symlink(outside, image); }},
        {"a link to an endless device", [](const fs::path& image) { fs::create_symlink("/dev/zero", image); }},
        {"a FIFO that nobody writes", [](const fs::path& image) { ASSERT_EQ(mkfifo(image.c_str(), 0600), 0); }},
        {"nothing", [](const fs::path& /*image*/) {}},
    };
    for (const auto& [what, swap] : swaps) {
        SCOPED_TRACE(what);
        const auto photo = takePhoto();
        // Between the write and the copy, by another program of the user's.
        fs::remove(writablePath(kShareImage));
        swap(writablePath(kShareImage));
        demoClass::saveToGallry(kShareImage);
        // The copy must hold the bytes the game wrote, in every case, even when nothing is left at
        // the name.
        EXPECT_EQ(readFile(pictures / "Tolvenhurst-001.png"), photo);
        EXPECT_EQ(readFile(outside), "not for the Pictures folder");
        // Frees the name, so that each round saves as 001 again. Removing a link leaves its target
        // alone.
        fs::remove(pictures / "Tolvenhurst-001.png");
        fs::remove(writablePath(kShareImage));
    }
    EXPECT_THAT(game.host.messages, IsEmpty());
}

TEST_F(DesktopAnswers, ThePicturesFolderTakesNoMoreThanSoManyCopies) {
    fs::create_directories(pictures);
    for (int number = 1; number <= 9999; ++number) {
        // Empty files are enough, as only the names matter. The pattern pads to three digits and
        // grows beyond them: 007, 999, 1000.
        close(open((pictures / format("Tolvenhurst-%03d.png", number)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    }
    takePhoto();
    demoClass::saveToGallry(kShareImage);
    expectFailureTold("no name left");
    // Still 9999, so the refused save left no temporary file behind either.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), 9999);
}

TEST_F(DesktopAnswers, AFailedSaveIsToldWithItsReason) {
    // A share image that could not be written is not handed on by the game, and is not copied if it were.
    fs::create_directories(writablePath(kShareImage));
    EXPECT_FALSE(saveShareImage(Image(2, 2)));
    // Drops the errors of the failed write, so that the next check sees just the one from the
    // copy.
    static_cast<void>(game.takeErrors());
    EXPECT_THAT(std::exchange(game.host.messages, {}), ElementsAre(HasSubstr("The picture could not be saved. ")));
    demoClass::saveToGallry(kShareImage);
    expectFailureTold("is no picture that the game made");
    fs::remove(writablePath(kShareImage));

    takePhoto();
    // A plain file at the folder's path, so the folder can be neither made nor entered. It is
    // removed again below for the next case, which saves the same photo.
    ASSERT_TRUE(writeFile(pictures, "a file where the folder should be"));
    demoClass::saveToGallry(kShareImage);
    expectFailureTold("Not a directory");
    fs::remove(pictures);

    {
        // The limit holds only within these braces, so it is lifted again before the results are
        // checked. The photo was taken before it, and only the copy fails.
        const FileSizeLimit nearlyFull(8);
        demoClass::saveToGallry(kShareImage);
    }
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Tolvenhurst.png: cannot be written (File too large)")));
    EXPECT_THAT(std::exchange(game.host.messages, {}),
                ElementsAre("The picture could not be saved in " + pictures.string() +
                            ". The system lets the game write no file that large."));

    // Root may write anywhere.
    if (geteuid() == 0) return;
    fs::create_directories(pictures);
    // The folder can still be listed, so a free name is found, but no file can be created in it.
    fs::permissions(pictures, fs::perms::owner_read | fs::perms::owner_exec);
    demoClass::saveToGallry(kShareImage);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("cannot be written (Permission denied)")));
    EXPECT_THAT(game.host.messages, ElementsAre("The picture could not be saved in " + pictures.string() +
                                                ". The game has no right to write in " + pictures.string() + "."));
    fs::permissions(pictures, fs::perms::owner_all);
}

TEST_F(DesktopAnswers, SharingHandsTheViewerThePathAsItIs) {
    // Writes each argument with a bar after it, so one whole path gives one bar. Split at its
    // space it would give "a|b;". The file gets its final name only when complete, so the waiting
    // test never reads half of it.
    installViewer(R"(printf '%s|' "$@" > "$0.tmp" && mv "$0.tmp" "$0.seen")");
    takePhoto();
    demoClass::Open_Share_Sheet();
    ASSERT_TRUE(eventually([&] { return fileExists(folder / "viewer.seen"); }));
    EXPECT_EQ(readFile(folder / "viewer.seen"), writablePath(kShareImage).string() + "|");
    java.watch();
    EXPECT_THAT(game.host.messages, IsEmpty());
}

TEST_F(DesktopAnswers, TheViewerGetsNoDescriptorButTheStandardThree) {
    // One that the game opened without closing it on exec, as a library might.
    constexpr int kStray = 50;
    const int stray = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A descriptor made by dup2 stays open across exec, even if the one it was copied from would
    // not. Its fixed number lets the test recognise it among the shell's own.
    ASSERT_EQ(dup2(stray, kStray), kStray);
    close(stray);
    // What the shell opens to list them is closed again when it looks at each.
    installViewer(R"(set -- /proc/$$/fd/*
for descriptor; do [ -e "$descriptor" ] && printf '%s ' "${descriptor##*/}"; done > "$0.tmp"
mv "$0.tmp" "$0.seen")");
    takePhoto();
    demoClass::Open_Share_Sheet();
    // Closed only after the call that starts the viewer, as it has to be open at that moment to
    // prove anything.
    close(kStray);
    ASSERT_TRUE(eventually([&] { return fileExists(folder / "viewer.seen"); }));
    // The shell keeps its script open on a descriptor of its own, which it names neither 50 nor lower than 10.
    std::istringstream seen(readFile(folder / "viewer.seen").value());
    std::vector<int> descriptors{std::istream_iterator<int>(seen), {}};
    // Drops the shell's own from 10 up but keeps 50, so a stray one handed on would show as 0, 1,
    // 2, 50.
    std::erase_if(descriptors, [](int descriptor) { return descriptor >= 10 && descriptor != kStray; });
    EXPECT_THAT(descriptors, ElementsAre(0, 1, 2));
}

TEST_F(DesktopAnswers, AFailedShareIsTold) {
    // No photo has been taken yet, so there is no file to hand over.
    demoClass::Open_Share_Sheet();
    expectFailureTold("no such file");

    takePhoto();
    demoClass::Open_Share_Sheet();
    // A viewer that cannot be started is told by the call itself, with no need for watch.
    expectFailureTold("viewer: No such file");

    installViewer("exit 3");
    demoClass::Open_Share_Sheet();
    // The script starts well and fails later, so its status can only be learnt by watching until
    // the message appears.
    eventually([&] {
        java.watch();
        return !game.host.messages.empty();
    });
    expectFailureTold("status 3");
}

}  // namespace
}  // namespace game::test
