#include "Stage.h"
#include "platform_ext/TransitionRoundFade.h"
#include "shell/Routes.h"

namespace game::test {
namespace {

void paint(Node& parent, Color color) {
    auto* sheet = parent.addChild(make<RenderTexture>(windowSize()));
    sheet->setPosition(windowCentre());
    sheet->clear(color);
}

using RoundFade = Stage;

TEST_F(RoundFade, ClosesOverTheOldSceneAndOpensOverTheNewWithInputOff) {
    constexpr Color kOld{255, 0, 0};
    constexpr Color kNew{0, 0, 255};
    constexpr Vec2 kCorner{1, 1};
    paint(*stage, kOld);
    const auto incoming = make<Scene>();
    paint(*incoming, kNew);

    roundFadeTo(incoming);
    game.step();
    director().runningScene()->childByTag(TransitionRoundFade::kMaskTag)->setScale(17);
    EXPECT_EQ(game.pixelAt(kCorner), kOld) << "the open mask clears the corners";
    game.wait(0.45f);
    EXPECT_EQ(game.pixelAt(windowCentre()), kOld);
    game.wait(0.04f);
    EXPECT_THAT(game.pixelAt(kCorner), testing::Not(testing::AnyOf(kOld, kNew)));
    game.wait(0.06f);
    EXPECT_EQ(game.pixelAt(windowCentre()), kNew);
    EXPECT_FALSE(input().isOpen());

    game.wait(0.5f);
    EXPECT_EQ(director().runningScene(), incoming.get());
    EXPECT_EQ(game.pixelAt(kCorner), kNew);
    EXPECT_TRUE(input().isOpen());
}

}  // namespace
}  // namespace game::test
