#include <gmock/gmock.h>

#include "support/HeadlessGame.h"

namespace game::test {
namespace {

TEST(Launch, ShowsTheSplashOverTheWholeWindow) {
    HeadlessGame game;
    game.step();
    const Sprite* splash = findPicture("Splash.png");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(windowBox(*splash), (Rect{0, 0, 1024, 768}));
    EXPECT_NE(game.pixelAt({1, 1}), kBlack);
    EXPECT_NE(game.pixelAt({1023, 767}), kBlack);
}

}  // namespace
}  // namespace game::test
