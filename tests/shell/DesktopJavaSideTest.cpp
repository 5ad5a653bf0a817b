#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

#include "desktop/DesktopJavaSide.h"
#include "shell/demoClass.h"
#include "support/HeadlessEngine.h"
#include "support/Process.h"

namespace game::test {
namespace {

using engine::readFile;
using engine::writeFile;

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DesktopAnswers : public testing::Test {
protected:
    DesktopAnswers() { game.host.writable = folder / "a b; $(c)"; }

    static void takePhoto(const std::string& content) { EXPECT_TRUE(writeFile(writablePath(kShareImage), content)); }

    void installViewer(const std::string& script) {
        EXPECT_TRUE(writeFile(viewer, "#!/bin/sh\n" + script));
        fs::permissions(viewer, fs::perms::owner_all);
    }

    void expectFailureTold(const std::string& reason) {
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(std::exchange(game.host.messages, {}), ElementsAre(HasSubstr("could not")));
    }

    HeadlessEngine game;
    fs::path folder = game.host.scratch.path();
    fs::path pictures = folder / "Pictures";
    fs::path viewer = folder / "viewer";
    desktop::DesktopJavaSide java{pictures, viewer};
};

TEST_F(DesktopAnswers, SavingNeverOverwritesAPicture) {
    takePhoto("first");
    demoClass::saveToGallry(kShareImage);
    ASSERT_TRUE(writeFile(pictures / "Tolvenhurst-002.png", "the user's"));
    takePhoto("second");
    demoClass::saveToGallry(kShareImage);

    std::vector<std::string> contents;
    for (const auto& file : fs::directory_iterator(pictures)) contents.push_back(readFile(file).value_or(""));
    EXPECT_THAT(contents, testing::UnorderedElementsAre("first", "the user's", "second"));
    EXPECT_EQ(readFile(pictures / "Tolvenhurst-003.png"), "second");
    // Each save tells the name it found, so that nobody taps again to be sure.
    const std::string told = "The photo was saved in " + pictures.string() + " as Tolvenhurst-00";
    EXPECT_THAT(game.host.messages, ElementsAre(told + "1.png.", told + "3.png."));
}

TEST_F(DesktopAnswers, SavingFollowsNoLinkPlantedInThePicturesFolder) {
    const fs::path outside = folder / "the user's";
    ASSERT_TRUE(writeFile(outside, "mine"));
    fs::create_directories(pictures);
    for (const char* planted : {"Tolvenhurst-001.png.tmp", "Tolvenhurst-002.png"}) {
        fs::create_symlink(outside, pictures / planted);
    }
    for (const char* photo : {"first", "second"}) {
        takePhoto(photo);
        demoClass::saveToGallry(kShareImage);
    }
    EXPECT_EQ(readFile(outside), "mine");
    EXPECT_EQ(readFile(pictures / "Tolvenhurst-001.png"), "first");
    EXPECT_EQ(readFile(pictures / "Tolvenhurst-003.png"), "second");
    const std::string told = "The photo was saved in " + pictures.string() + " as Tolvenhurst-00";
    EXPECT_THAT(game.host.messages, ElementsAre(told + "1.png.", told + "3.png."));
}

TEST_F(DesktopAnswers, AFailedSaveIsTold) {
    demoClass::saveToGallry(kShareImage);
    expectFailureTold("Image_Save.png: cannot be read");

    takePhoto("photo");
    ASSERT_TRUE(writeFile(pictures, "a file where the folder should be"));
    demoClass::saveToGallry(kShareImage);
    expectFailureTold("Not a directory");
}

TEST_F(DesktopAnswers, SharingHandsTheViewerThePathAsItIs) {
    installViewer(R"(printf '%s|' "$@" > "$0.tmp" && mv "$0.tmp" "$0.seen")");
    takePhoto("photo");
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
    ASSERT_EQ(dup2(stray, kStray), kStray);
    close(stray);
    // What the shell opens to list them is closed again when it looks at each.
    installViewer(R"(set -- /proc/$$/fd/*
for descriptor; do [ -e "$descriptor" ] && printf '%s ' "${descriptor##*/}"; done > "$0.tmp"
mv "$0.tmp" "$0.seen")");
    takePhoto("photo");
    demoClass::Open_Share_Sheet();
    close(kStray);
    ASSERT_TRUE(eventually([&] { return fileExists(folder / "viewer.seen"); }));
    // The shell keeps its script open on a descriptor of its own, which it names neither 50 nor lower than 10.
    std::istringstream seen(readFile(folder / "viewer.seen").value());
    std::vector<int> descriptors{std::istream_iterator<int>(seen), {}};
    std::erase_if(descriptors, [](int descriptor) { return descriptor >= 10 && descriptor != kStray; });
    EXPECT_THAT(descriptors, ElementsAre(0, 1, 2));
}

TEST_F(DesktopAnswers, AFailedShareIsTold) {
    demoClass::Open_Share_Sheet();
    expectFailureTold("no such file");

    takePhoto("photo");
    demoClass::Open_Share_Sheet();
    expectFailureTold("viewer: No such file");

    installViewer("exit 3");
    demoClass::Open_Share_Sheet();
    eventually([&] {
        java.watch();
        return !game.host.messages.empty();
    });
    expectFailureTold("status 3");
}

}  // namespace
}  // namespace game::test
