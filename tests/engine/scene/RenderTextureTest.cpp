/*
 * Checks a canvas that nodes are painted into and that is a node itself. A test paints blocks or a
 * stamp, then reads either the canvas's own pixels, transparency included, or the window once the
 * canvas lies on the stage over some background. The first way tells what was stored, the second
 * how it blends.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::kWhite;

class Canvas : public EngineTest {
protected:
    /// From the lower left, as nodes are placed.
    [[nodiscard]] Color at(int x, int y) const { return canvas->toImage().at(x, 99 - y); }

    // Held by the fixture, so it can be painted and read while it is on no stage.
    Ref<RenderTexture> canvas = make<RenderTexture>(Size{200, 100});
};

TEST_F(Canvas, StartsTransparentIsCentredAndCanBeFilledBeforeItsSceneRuns) {
    EXPECT_EQ(at(100, 50), kTransparent);
    canvas->paint(*block(kRed, {20, 80}, 20, 20));
    canvas->setPosition({300, 300});
    show(canvas)->addChild(block(kBlue, {100, 50}, 400, 400), -1);
    EXPECT_EQ(pixelAt({220, 330}), kRed);
    // The canvas covers 200 to 400 by 250 to 350, so red at 20, 80 shows at 220, 330. Upside down,
    // it would cover this spot instead, where the blue comes through.
    EXPECT_EQ(pixelAt({220, 270}), kBlue);
}

TEST_F(Canvas, TakesANodesOwnTransformAtThatMomentWithItsChildren) {
    // Were this shift to count, the stamp would miss the canvas altogether.
    stage->setPosition({500, 500});
    auto* stamp = stage->addChild(block(kRed, {20, 20}, 10, 10));
    stamp->addChild(block(kBlue, {5, 25}, 10, 10));
    canvas->paint(*stamp);
    stamp->setPosition({100, 20});
    stamp->setScale(2);
    canvas->paint(*stamp);
    stamp->removeFromParent();
    step();
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_EQ(at(20, 40), kBlue);
    // The second stamp's lower left is at 90, 10, so its child is centred on 90 + 2 * 5, 10 + 2 *
    // 25 = 100, 60. At twice its size it reaches to 110; at its old size it would stop at 105.
    EXPECT_EQ(at(108, 60), kBlue);
    EXPECT_EQ(at(60, 20), kTransparent);
}

TEST_F(Canvas, TranslucentFoamLeavesAnOpaqueCanvasOpaque) {
    canvas->paint(*block(kBlue, {50, 50}));
    canvas->paint(*block(kWhite.withAlpha(128), {100, 50}));
    // White at alpha 128 adds 128 to each channel and leaves 127 of the blue's 255, so blue and
    // alpha both come to 255.
    EXPECT_THAT(at(75, 50), LooksLike(Color{128, 128, 255}));
    EXPECT_EQ(at(75, 50).alpha, 255);
    EXPECT_THAT(at(125, 50), LooksLike(Color{128, 128, 128, 128}));
}

TEST_F(Canvas, EachErasingBlendOpensAnOpaqueCanvasToWhatLiesBehind) {
    Image picture(40, 40);
    // Ink fills the upper 20 rows and the lower 20 stay clear. Centred on 100, 50, the stamp spans
    // 80 to 120 by 30 to 70, so x = 78 lies just outside it.
    std::fill_n(picture.pixels.begin(), 40 * 20, kWhite);
    const auto stamp = make<Sprite>(make<Texture>(picture));
    stamp->setPosition({100, 50});
    stage->addChild(block(kGreen, {100, 50}, 200, 100));
    stage->addChild(canvas)->setPosition({100, 50});

    const struct {
        Blend blend;
        Color underInk;
        Color underClearPart;
    } cases[] = {
        {{BlendFactor::Zero, BlendFactor::OneMinusDstAlpha}, kGreen, kGreen},
        {{BlendFactor::Zero, BlendFactor::OneMinusSrcColor}, kGreen, kRed},
        {{BlendFactor::One, BlendFactor::Zero}, kWhite, kGreen},
    };
    // The canvas starts opaque each time. The first blend multiplies it by 1 - 1 = 0 under the
    // whole stamp; the second by 1 minus the ink, so the clear part leaves it red; the third puts
    // the stamp in its place, clear part included.
    for (const auto& [blend, underInk, underClearPart] : cases) {
        SCOPED_TRACE(static_cast<int>(blend.destination));
        canvas->clear(kRed);
        stamp->setBlend(blend);
        canvas->paint(*stamp);
        EXPECT_EQ(pixelAt({100, 60}), underInk);
        EXPECT_EQ(pixelAt({82, 32}), underClearPart);
        EXPECT_EQ(pixelAt({78, 32}), kRed);
    }
}

TEST_F(Canvas, PaintingAlphaRevealsTheColoursThatAreThere) {
    canvas->clear(kRed);
    const auto eraser = block(kWhite, {100, 50}, 200, 100);
    eraser->setBlend({BlendFactor::Zero, BlendFactor::Zero});
    canvas->paintAlpha(*eraser);
    canvas->paintAlpha(*block(kBlue, {50, 50}));
    // The alpha was painted apart from the colours, so they are not multiplied by it and the blend
    // has to do that. Both halves still hold red, at full alpha on the left and at zero on the
    // right.
    canvas->setBlend({BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha});
    stage->addChild(block(kGreen, {100, 50}, 200, 100));
    stage->addChild(canvas)->setPosition({100, 50});
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    EXPECT_EQ(pixelAt({150, 50}), kGreen);
}

TEST_F(Canvas, ShownSmallItStillShowsItsLatestPaint) {
    stage->addChild(canvas)->setPosition({50, 50});
    canvas->setScale(0.2f);
    canvas->clear(kRed);
    // This draw comes before the next paint, so anything kept from it for showing the canvas small
    // would be out of date below.
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    canvas->paint(*block(kBlue, {100, 50}));
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
    canvas->clear(kGreen);
    EXPECT_EQ(pixelAt({50, 50}), kGreen);
}

TEST_F(Canvas, IsSavedAndLoadedTheRightWayUp) {
    canvas->clear(kBlue);
    canvas->paint(*block(kRed, {20, 80}, 20, 20));
    ASSERT_TRUE(canvas->toImage().savePng(writablePath("photo.png")));
    // Centred here, the picture's coordinates equal the window's. Upside down, the red would be at
    // 20, 20.
    stage->addChild(make<Sprite>(writablePath("photo.png")))->setPosition({100, 50});
    EXPECT_EQ(pixelAt({20, 80}), kRed);
    EXPECT_EQ(pixelAt({20, 20}), kBlue);
}

}  // namespace
}  // namespace game::test
