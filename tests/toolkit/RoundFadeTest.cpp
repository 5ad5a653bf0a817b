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

bool near(Color a, Color b) {
    const auto apart = [](int x, int y) { return std::abs(x - y) <= 12; };
    return apart(a.red, b.red) && apart(a.green, b.green) && apart(a.blue, b.blue);
}

/// The width of the hole's edge: how many pixels of the middle row, rightwards from the centre, lie between the last
/// one of the scene and the first one of the mask's inner colour.
int holeEdgeWidth(const Image& window, Color scene, Color rim) {
    const int row = window.height / 2;
    int column = window.width / 2;
    while (column < window.width && near(window.at(column, row), scene)) ++column;
    const int edge = column;
    while (column < window.width && !near(window.at(column, row), rim)) ++column;
    return column - edge;
}

TEST_F(RoundFade, TheHoleKeepsASharpEdgeAtEveryScale) {
    constexpr Color kBlue{0, 0, 255};
    constexpr Color kRim{255, 216, 77};  // the mask's colour around its hole
    paint(*stage, kBlue);
    roundFadeTo(make<Scene>());
    game.step();
    Node* mask = director().runningScene()->childByTag(TransitionRoundFade::kMaskTag);
    mask->stopAllActions();
    // Drawn from one picture magnified 12 times, the edge was 26 pixels wide.
    for (const float scale : {1.0f, 1.7f, 2.6f, 5.0f, 7.9f, 12.0f}) {
        mask->setScale(scale);
        const Image window = game.screenshot();
        EXPECT_EQ(window.at(window.width / 2, window.height / 2), kBlue) << scale << ": the hole is clear";
        EXPECT_LE(holeEdgeWidth(window, kBlue, kRim), 4) << "at scale " << scale;
    }
}

}  // namespace
}  // namespace game::test
