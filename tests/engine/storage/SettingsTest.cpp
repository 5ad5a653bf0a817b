#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::readFile;
using engine::Settings;
using engine::writeFile;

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

    std::filesystem::create_symlink("/dev/full", assetPath("photo.tmp"));
    EXPECT_FALSE(writeFile(assetPath("photo"), "newer"));
    expectReport("photo", "No space left");
    EXPECT_EQ(readFile(assetPath("photo")), "new");
    EXPECT_FALSE(std::filesystem::exists(assetPath("photo.tmp")));
}

}  // namespace
}  // namespace game::test
