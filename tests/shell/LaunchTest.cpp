#include <gmock/gmock.h>

#include "menus/MainScreen.h"
#include "shell/Globals.h"
#include "shell/GoogleAnalytics.h"
#include "support/HeadlessGame.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

using engine::Settings;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Launch, ShowsTheSplashOverTheWholeWindow) {
    HeadlessGame game;
    game.step();
    const Sprite* splash = findPicture("Splash.png");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(windowBox(*splash), (Rect{0, 0, 1024, 768}));
    // The two opposite corners would be black if the picture left a border.
    EXPECT_NE(game.pixelAt({1, 1}), kBlack);
    EXPECT_NE(game.pixelAt({1023, 767}), kBlack);
    // ElementsAre admits no further call and no other order; 13 is English.
    EXPECT_THAT(game.java.calls, ElementsAre("call_multilang(13)", StartsWith("setTrackerWithTrackingId"), "hideMore"));
}

TEST(Launch, LeavesTheSplashForTheMainScreenAfterAFifthOfASecondWithoutAFade) {
    HeadlessGame game;
    game.step();
    game.pressBack();  // which the splash does not hear
    while (find<MainScreen>() == nullptr && game.now() < 1) {
        // Looked at in each frame, because a fade would be the running scene only while it lasts.
        ASSERT_EQ(dynamic_cast<Transition*>(director().runningScene()), nullptr) << game.now();
        game.step();
    }
    // The main screen is swapped in the frame after the splash's timer.
    EXPECT_NEAR(game.now(), 0.2 + 1.0 / 60, 0.5 / 60);
    EXPECT_EQ(findPicture("Splash.png"), nullptr);
    // A press kept for the main screen would show up as getInstance.
    EXPECT_THAT(game.java.calls, testing::Not(testing::Contains("getInstance")));
}

TEST(Launch, TakesBackWhatTheLastRunLeft) {
    HeadlessGame game;
    // Records are keyed by number from 1000, and SpineResetData names the last to take back, here
    // 1002. The missing 1001 must not end the walk, and 1003 lies past it, so older.atlas keeps
    // its flag.
    settings().setString("1000", "dog.atlas");
    settings().setString("1002", "girl.atlas");
    settings().setString("1003", "older.atlas");
    for (const std::string atlas : {"dog", "girl", "older"})
        settings().setBool("SpineDataFlag_" + atlas + ".atlas", true);
    settings().setInt("SpineResetData", 1002);
    settings().setInt("SpineIndex", 3);
    settings().setBool("IsAppOpenFirsTime_Spine", true);
    settings().setFloat("Scale_Ratio", 0.9f);
    settings().setFloat("AdScaleRatio", 0.9f);
    settings().setBool("Ad_Gravity_Bottom", false);
    game.relaunch();

    EXPECT_FALSE(settings().getBool("SpineDataFlag_dog.atlas"));
    EXPECT_FALSE(settings().getBool("SpineDataFlag_girl.atlas"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_older.atlas"));
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_FALSE(settings().getBool("IsAppOpenFirsTime_Spine"));
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 1);
    EXPECT_EQ(settings().getFloat("AdScaleRatio"), 1);
    EXPECT_TRUE(settings().getBool("Ad_Gravity_Bottom"));
}

TEST(Launch, ADamagedRecordCountIsFollowedNoFurtherThanTheCacheReaches) {
    HeadlessGame game;
    for (const std::string record : {"1198", "5000"}) {
        settings().setString(record, record + ".atlas");
        settings().setBool("SpineDataFlag_" + record + ".atlas", true);
    }
    // A walk as far as this count would reach 5000 too, so the flag that stays shows a limit
    // somewhere between the two records.
    settings().setInt("SpineResetData", std::numeric_limits<int>::max());
    game.relaunch();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_1198.atlas"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_5000.atlas"));
}

TEST(Launch, ClassifiesTheScreenButAlwaysChoosesTheWideLayout) {
    // Fields left out of a case are expected to be false or 0. A frame as wide as it is high
    // counts as upright: 700 by 700 gets 320 by 480.
    const struct {
        Size frame;
        Size reference;
        bool isSmallPhone = false;
        bool isLargePhone = false;
        int inset = 0;
    } cases[] = {
        {.frame = {960, 640}, .reference = {480, 320}, .isSmallPhone = true},
        {.frame = {800, 480}, .reference = {480, 320}},
        {.frame = {1136, 640}, .reference = {480, 320}},
        {.frame = {1334, 750}, .reference = {480, 320}, .isLargePhone = true},
        {.frame = {1280, 768}, .reference = {1024, 768}},
        {.frame = {2048, 1536}, .reference = {1024, 768}},
        {.frame = {480, 800}, .reference = {320, 480}, .isSmallPhone = true},
        {.frame = {700, 700}, .reference = {320, 480}, .isSmallPhone = true},
        {.frame = {320, 568}, .reference = {320, 480}, .inset = 44},
        {.frame = {1242, 2208}, .reference = {320, 480}, .isLargePhone = true, .inset = 44},
        {.frame = {1536, 2000}, .reference = {768, 1024}},
        {.frame = {800, 1280}, .reference = {800, 1280}},
    };
    HeadlessGame game;
    for (const auto& screen : cases) {
        SCOPED_TRACE(format("%g by %g", screen.frame.width, screen.frame.height));
        game.host.frame = screen.frame;
        game.relaunch();
        EXPECT_EQ(My_ScreenSize, screen.reference);
        EXPECT_EQ(std::tie(isIphone, isIphone6, I5_Height),
                  std::tie(screen.isSmallPhone, screen.isLargePhone, screen.inset));
        // These three hold for every frame above, upright ones included: the reference size
        // varies, but the window stays 1024 by 768.
        EXPECT_TRUE(isIphone5);
        EXPECT_EQ(I5_Width, 130);
        EXPECT_EQ(windowSize(), (Size{1024, 768}));
    }
}

TEST(Launch, ARunStartsFromTheGameStateOfANewProcess) {
    HeadlessGame game;
    openView(game, kDecoration, 1);
    // Without an overlay to begin with, the null check after the relaunch would prove nothing.
    ASSERT_NE(phase_4, nullptr);
    check_progress_value = 40;
    Stricker_check = 2;
    Point_Stickers[3] = {300, 200};
    game.relaunch();
    EXPECT_EQ(phase_4, nullptr) << "the particle overlay of a view of the last run";
    EXPECT_EQ(which_level, kNoLevel);
    EXPECT_EQ(check_progress_value, 0);
    EXPECT_EQ(Stricker_check, 0);
    EXPECT_EQ(Point_Stickers[3], Vec2{});
}

TEST(Launch, GoesOnWithoutItsPackagedFiles) {
    HeadlessGame game;
    game.host.assets = game.host.scratch.path();
    game.relaunch();
    game.step();
    game.draw();
    // One error for each of the two files and no more, the language table's first, since it is
    // wanted before the splash.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("MultiLanguage.plist"), HasSubstr("Splash.png")));
}

TEST(Background, StopsTimeAndSoundAndStoresTheSettings) {
    HeadlessGame game;
    auto* node = game.show(make<Node>());
    node->run(act::moveBy(1, {60, 0}));
    settings().setInt("last word", 7);
    settings().flush();

    game.application().enterBackground();
    // A second Settings object reads the file itself, so the value must be on disk and not just in
    // the game's memory.
    EXPECT_EQ(Settings(writablePath("settings.json")).getInt("last word"), 7);
    // Twice the length of the move, which would be over if time still ran.
    game.wait(2);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_TRUE(game.sounds.areEffectsPaused);
    EXPECT_EQ(game.sounds.musicVolume + game.sounds.effectsVolume, 0);

    game.application().enterForeground();
    game.wait(0.5f);
    // Half of the one-second move gives 30 of 60; the two seconds in the background are not made
    // up.
    EXPECT_NEAR(node->position().x, 30, 1.5);
    EXPECT_FALSE(game.sounds.areEffectsPaused);
}

TEST(Background, WhatWasSwitchedOffStaysSilentAfterwards) {
    HeadlessGame game;
    // One of the two is on in each turn, so a return that turned both up, or neither, would fail.
    for (const int isMusicOn : {0, 1}) {
        music = isMusicOn;
        effects = 1 - isMusicOn;
        game.application().enterBackground();
        game.application().enterForeground();
        EXPECT_EQ(game.sounds.musicVolume, music);
        EXPECT_EQ(game.sounds.effectsVolume, effects);
    }
}

TEST(Analytics, LogsAMethodThatTheJavaSideLacks) {
    struct EmptyJavaSide final : JavaSide {
        bool call(const JavaMethod&, const JavaArguments&) override { return false; }
        void callOnResult(const JavaMethod&, const char*) override {}
    } java;
    HeadlessEngine game;
    GoogleAnalytics::sendScreen("Tolvenhurst : MainScreen");
    EXPECT_THAT(game.debugLog, ElementsAre("GoogleAnalyticsJni: called",
                                           "GoogleAnalyticsJni: Failed to find static method of sendScreen"));
}

}  // namespace
}  // namespace game::test
