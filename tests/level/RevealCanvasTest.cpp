#include "level/RevealCanvas.h"

#include <gmock/gmock.h>

#include "level/Coverage.h"
#include "support/HeadlessEngine.h"

namespace game::test {
namespace {

using engine::kWhite;

using Placing = EraseStamp::Placing;
using Order = CoverageRule::Order;

bool isWiped(const Image& image, Vec2 point) {
    return image.at(static_cast<int>(point.x), image.height - static_cast<int>(point.y)).alpha == 0;
}

TEST(RevealCanvas, ALongMoveWipesItsEndOrItsWholePath) {
    const HeadlessEngine engine;
    for (const Placing placing : {Placing::OnTheSpot, Placing::AlongThePath}) {
        RevealCanvas canvas({.scale = {3, 3}, .placing = placing});
        canvas.clearTexture({}, kWhite);
        canvas.beginStroke({100, 500});
        canvas.rub({900, 500}, {900, 300});

        const Image image = canvas.toImage();
        EXPECT_TRUE(isWiped(image, {900, 300}));
        EXPECT_FALSE(isWiped(image, {900, 500}));
        for (int x = 100; x < 800; x += 7) {
            ASSERT_EQ(isWiped(image, {static_cast<float>(x), 330}), placing == Placing::AlongThePath) << x;
        }
    }
}

TEST(RevealCanvas, SmallMovesAddUpUntilTheyPassOneUnit) {
    const HeadlessEngine engine;
    RevealCanvas canvas({});
    canvas.beginStroke({100, 100});
    EXPECT_FALSE(canvas.rub({100.5f, 100}, {}));
    EXPECT_FALSE(canvas.rub({101, 100}, {}));
    EXPECT_TRUE(canvas.rub({101.5f, 100}, {}));
}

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
        stamp.setSize({100, 100});
        std::vector<int> counted;
        for (const float x : each.stampX) {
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
