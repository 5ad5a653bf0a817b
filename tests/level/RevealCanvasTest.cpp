/*
 * Checks how a canvas is wiped along a stroke, and how checkpoints under a stamp are counted. The
 * wiping tests fill the canvas with white, call beginStroke() to fix where the move is measured
 * from, call rub(), and then read the alpha of single pixels in the finished image. The coverage
 * test needs no canvas: it moves a plain sprite over the checkpoints and compares the count after
 * each step.
 */
#include "level/RevealCanvas.h"

#include <gmock/gmock.h>

#include <numbers>

#include "level/Coverage.h"
#include "support/HeadlessEngine.h"

namespace game::test {
namespace {

using engine::kWhite;

using Placing = EraseStamp::Placing;
using Order = CoverageRule::Order;

// Points count upwards from the bottom and image rows downwards from the top, so y = 300 in an
// image 768 high reads row 468. A y below 1 would give the row past the last one.
bool isWiped(const Image& image, Vec2 point) {
    return image.at(static_cast<int>(point.x), image.height - static_cast<int>(point.y)).alpha == 0;
}

TEST(RevealCanvas, ALongMoveWipesItsEndOrItsWholePath) {
    const HeadlessEngine engine;
    for (const Placing placing : {Placing::OnTheSpot, Placing::AlongThePath}) {
        RevealCanvas canvas({.scale = {3, 3}, .placing = placing});
        canvas.clearTexture({}, kWhite);
        canvas.beginStroke({100, 500});
        // The first point measures the move and the second places the stamp, so the wipe happens
        // 200 below the finger.
        canvas.rub({900, 500}, {900, 300});

        const Image image = canvas.toImage();
        EXPECT_TRUE(isWiped(image, {900, 300}));
        EXPECT_FALSE(isWiped(image, {900, 500}));
        // Ends short of 800 because the stamp at 900 wipes its surroundings with either placing;
        // only the stretch before it tells the two apart.
        for (int x = 100; x < 800; x += 7) {
            ASSERT_EQ(isWiped(image, {static_cast<float>(x), 330}), placing == Placing::AlongThePath) << x;
        }
    }
}

TEST(RevealCanvas, AStampThatWipesItsRectangleLeavesATrackWithoutTeeth) {
    const HeadlessEngine engine;
    RevealCanvas canvas({.scale = {4, 4}, .blend = kEraseRectangle, .placing = Placing::AlongThePath, .rotation = 45});
    canvas.clearTexture({}, kWhite);
    canvas.beginStroke({200, 400});
    canvas.rub({800, 400}, {800, 400});

    // Turned on end, the stamp's top corner sweeps a line; just under it the track is only a few pixels wide, and
    // gaps between the stamps would show there as teeth.
    const Size size = canvas.stamp().size();
    // Half the height of a rectangle turned by 45 degrees is (width + height) / (2 * sqrt 2), here
    // times the scale of 4. A stamp of 40 by 40 would reach about 113.
    const float corner = (size.width + size.height) * 4 / (2 * std::numbers::sqrt2_v<float>);
    const Image image = canvas.toImage();
    for (int x = 300; x < 700; ++x) {
        // At 2 pixels below its tip a right-angled corner is 4 pixels wide, so stamps set further
        // apart than that leave an unwiped x in this row.
        ASSERT_TRUE(isWiped(image, {static_cast<float>(x), 400 + corner - 2})) << x;
        ASSERT_FALSE(isWiped(image, {static_cast<float>(x), 400 + corner + 3})) << x;
    }
}

TEST(RevealCanvas, AStampThatWipesItsRectangleWipesAllAlongASlantedPath) {
    const HeadlessEngine engine;
    RevealCanvas canvas({.scale = {4, 4},
                         .blend = kEraseRectangle,
                         .placing = Placing::AlongThePath,
                         .anchor = {0.8f, 0.8f},
                         .rotation = 20});
    canvas.clearTexture({}, kWhite);
    const Vec2 from{250, 250};
    const Vec2 to{750, 550};
    canvas.beginStroke(from);
    canvas.rub(to, to);

    // Whichever way it is turned, the stamp reaches at least half its width from its middle.
    const Sprite& stamp = canvas.stamp();
    // The anchor at 0.8 puts the stamp's position away from its middle. The rotation stays the
    // same throughout the stroke, so this one offset holds at each point of the path.
    const Vec2 toMiddle = stamp.boundingBox().centre() - stamp.position();
    const float reach = stamp.size().width * 4 / 2 - 3;
    const Vec2 way = to - from;
    // Turns the path by a right angle and gives it the length of reach. The way is (500, 300),
    // about 583 long; a reach of 58.3 would give about (-30, 50).
    const Vec2 across = Vec2{-way.y, way.x} * (reach / way.length());
    const Image image = canvas.toImage();
    for (int i = 0; i <= 100; ++i) {
        const Vec2 middle = lerp(from, to, static_cast<float>(i) / 100) + toMiddle;
        for (const Vec2 side : {middle, middle + across, middle - across}) {
            ASSERT_TRUE(isWiped(image, side)) << i << " " << side.x << ", " << side.y;
        }
    }
}

TEST(RevealCanvas, SmallMovesAddUpUntilTheyPassOneUnit) {
    const HeadlessEngine engine;
    RevealCanvas canvas({});
    canvas.beginStroke({100, 100});
    // The distance is measured from the last point that was accepted, here the start: 0.5, then 1,
    // then 1.5. Exactly 1 is not enough. If a refused move shifted the start, the third would
    // count as 0.5 and be refused too.
    EXPECT_FALSE(canvas.rub({100.5f, 100}, {}));
    EXPECT_FALSE(canvas.rub({101, 100}, {}));
    EXPECT_TRUE(canvas.rub({101.5f, 100}, {}));
}

// Each case lists the count expected after each stamp. One at a time, x 150 counts its two
// checkpoints in two steps and adds nothing on the third. In turn, 600 counts nothing until both
// earlier checkpoints are done, hence 0, 2, 3. With two contacts needed, the first visit to each
// place leaves the count at 0.
TEST(Coverage, CountsByItsRule) {
    struct Case {
        CoverageRule rule;
        std::vector<float> stampX;
        std::vector<int> counted;
    };
    // The stamp covers the first two checkpoints at x 150, and the third at x 600.
    const std::vector<Case> cases{
        {{.order = Order::OneAtATime}, {150, 150, 150, 600}, {1, 2, 2, 3}},
        {{.order = Order::AllAtOnce}, {600, 150}, {1, 3}},
        {{.order = Order::InTurn}, {600, 150, 600}, {0, 2, 3}},
        {{.order = Order::AllAtOnce, .contactsNeeded = 2}, {150, 600, 150, 600}, {0, 0, 2, 3}},
    };
    const HeadlessEngine engine;
    for (const Case& each : cases) {
        Coverage coverage({{100, 100}, {200, 100}, {600, 100}}, each.rule);
        Sprite stamp;
        // At x 150 the stamp spans 100 to 200, so a checkpoint on its very edge counts as covered.
        stamp.setSize({100, 100});
        std::vector<int> counted;
        for (const float x : each.stampX) {
            // Asked before each stamp, so completion may come only with the last one.
            EXPECT_FALSE(coverage.isComplete());
            stamp.setPosition({x, 100});
            coverage.test(stamp);
            counted.push_back(coverage.counted());
        }
        EXPECT_EQ(counted, each.counted);
        EXPECT_TRUE(coverage.isComplete());
    }
}

}  // namespace
}  // namespace game::test
