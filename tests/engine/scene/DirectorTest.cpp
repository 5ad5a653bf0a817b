/*
 * Checks when scenes start, run, wait and are freed as the director swaps, stacks and fades them.
 * Each counted scene is a coloured block plus a frame counter, so a pixel tells which scene shows
 * and a number how long it ran. A replacement takes effect in the next frame, and 60 frames make a
 * second.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

class Scenes : public EngineTest {
protected:
    static constexpr Vec2 kSpot{100, 100};

    /// Counts its frames, with an invisible node.
    static Ref<Scene> sceneOf(Color color, int& frames) {
        auto scene = Scene::holding(block(color, kSpot));
        // High enough that a fade's cover has to disregard global z to hide it.
        scene->children().front()->setGlobalZ(100);
        Node* counter = scene->addChild(make<Node>());
        counter->setVisible(false);
        counter->schedule("count", 0, [&frames] { ++frames; });
        return scene;
    }

    Scenes() {
        director().replaceScene(sceneOf(kRed, redFrames));
        step();
        // The frame that swapped red in has been counted already, so the tests start from zero.
        redFrames = 0;
    }

    int redFrames = 0;
    int blueFrames = 0;
};

TEST_F(Scenes, StartOnlyWhenSwappedInDuringTheNextFrame) {
    const auto blue = sceneOf(kBlue, blueFrames);
    step(5);
    const std::weak_ptr<Node> red = director().runningScene()->weak_from_this();
    director().replaceScene(blue);
    EXPECT_EQ(pixelAt(kSpot), kRed);
    step();
    EXPECT_EQ(pixelAt(kSpot), kBlue);
    // One step both swaps the scene in and runs its first frame.
    EXPECT_EQ(blueFrames, 1);
    EXPECT_TRUE(red.expired());
}

TEST_F(Scenes, WaitWhileCoveredOrPaused) {
    director().pushScene(sceneOf(kBlue, blueFrames));
    step(5);
    director().pause();
    step(5);
    director().resume();
    director().popScene();
    step(2);
    // Covered and paused frames do not count: blue has its first 5 and red the last 2.
    EXPECT_EQ(blueFrames, 5);
    EXPECT_EQ(redFrames, 2);
    EXPECT_FALSE(director().hasEnded());
    director().popScene();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Scenes, BothRunDuringAFadeWhoseCoverLiesOverAnyGlobalZ) {
    const std::weak_ptr<Node> red = director().runningScene()->weak_from_this();
    director().replaceScene(make<TransitionFade>(1, sceneOf(kBlue, blueFrames)));
    step(15);
    // After 15 of 60 frames the cover is half way to black over red, 255 / 2 = 128; after 45 it is
    // half way off blue.
    EXPECT_THAT(pixelAt(kSpot), LooksLike(Color{128, 0, 0}));
    step(30);
    EXPECT_THAT(pixelAt(kSpot), LooksLike(Color{0, 0, 128}));
    EXPECT_EQ(redFrames, 45);
    step(30);
    EXPECT_EQ(pixelAt(kSpot), kBlue);
    EXPECT_EQ(blueFrames, 75);
    EXPECT_TRUE(red.expired());
}

TEST_F(Scenes, AFadeThatIsReplacedOnTheWayNeverHandsOver) {
    director().replaceScene(make<TransitionFade>(1, Scene::holding(block(kGreen, kSpot))));
    // Past the middle of the first fade, so green is already coming up when the second fade takes
    // over. Two fades begin and one finishes, yet input must be open again.
    wait(0.7f);
    director().replaceScene(make<TransitionFade>(1, sceneOf(kBlue, blueFrames)));
    wait(2);
    EXPECT_EQ(pixelAt(kSpot), kBlue);
    EXPECT_TRUE(input().isOpen());
}

}  // namespace
}  // namespace game::test
