#pragma once

#include <gmock/gmock.h>

#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "shell/Design.h"
#include "shell/demoClass.h"
#include "support/MenuPlayer.h"

namespace game::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class MenuTest : public testing::Test {
protected:
    /// Taps a picture, and waits for the input lock that follows.
    void press(const std::string& picture) {
        game.tapPicture(picture);
        ASSERT_TRUE(game.waitForInput());
    }

    /// Waits for a screen, and then until its buttons have spun in and its back key works.
    template <class Screen>
    void settleOn() {
        ASSERT_NE(game.waitFor<Screen>(), nullptr);
        game.wait(1.6f);
    }

    /// A folder in its place makes every write of the share image fail.
    static void blockShareImage() { std::filesystem::create_directory(writablePath(kShareImage)); }

    void expectFailureReported() {
        EXPECT_THAT(game.takeErrors(), Not(IsEmpty()));
        EXPECT_EQ(game.host.messages.size(), 1);
        EXPECT_THAT(game.java.calls, Not(Contains(testing::StartsWith("SaveImage"))));
        EXPECT_THAT(game.debugLog, Not(Contains("Image Captured Successfully")));
    }

    HeadlessGame game;
};

}  // namespace game::test
