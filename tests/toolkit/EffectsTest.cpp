/*
 * Checks the toolkit's ready-made effects by sampling them: a test starts an effect on a fresh
 * sprite, moves time on with game.wait and compares scale, position or rotation with the value due
 * at that moment. Waits add up within a test, so the times of later looks count from the start of
 * the effect. The entry and catalogue effects are driven from tables, with a new sprite for each
 * case.
 */
#include "toolkit/Effects.h"

#include "Stage.h"
#include "toolkit/EntryActionEffects.h"
#include "toolkit/JellyEffects.h"

namespace game::test {
namespace {

using Effects = Stage;

TEST_F(Effects, JellyWorksAboutTheNodesOwnScale) {
    auto* once = addSprite();
    auto* endless = addSprite();
    once->setScale(0.5f);
    JellyEffect(once, false);
    JellyEffect(endless, true);
    game.wait(0.2f);
    // The swing is added to the scale of the node: 0.5 becomes 0.6 across and 0.4 upwards. The
    // endless one swings about 1 in the same way, hence 0.9 and 1.1 below.
    EXPECT_THAT(once->scale(), IsAbout(0.6, 0.4));
    game.wait(6.2f);
    EXPECT_THAT(once->scale(), IsAbout(0.5, 0.5));
    EXPECT_THAT(endless->scale(), IsAbout(0.9, 1.1));
}

TEST_F(Effects, ADelayedPulseYieldsToOneThatRuns) {
    auto* sprite = addSprite();
    ScaleInOutEffectOnce(sprite);
    ScaleInOutEffect(sprite, 0);
    game.wait(0.5f);
    // The second call came while the first pulse ran. With no action left after half a second, it
    // has added none that still waits or pulses.
    EXPECT_EQ(sprite->runningActions(), 0);
    sprite->setScale(2);
    ScaleInOutEffect(sprite, 1);
    game.wait(2.5f);
    EXPECT_THAT(sprite->scale(), IsAbout(2.1, 2.1));
}

TEST_F(Effects, AToolThatIsHomeGivesWayToItsRestingPicture) {
    auto* tool = addSprite();
    auto* resting = addSprite();
    resting->setVisible(false);
    ToolBackToPositionEffect(tool, resting, {300, 300}, 0.5f);
    // The looks at 1.45 s and 1.55 s enclose the moment at which the two pictures change places.
    game.wait(1.45f);
    EXPECT_TRUE(tool->contains({300, 300}));
    EXPECT_FALSE(resting->isVisible());
    game.wait(0.1f);
    EXPECT_TRUE(windowBox(*tool).isEmpty());
    EXPECT_TRUE(resting->isVisible());
}

TEST_F(Effects, EntriesAndExitsTravelOneWindow) {
    using enum ActionEffects;
    struct Case {
        ActionEffects kind;
        Vec2 start;
        Vec2 end;
    };
    // Start and end are offsets from kHome. Entries begin one window away, 1024 across or 768
    // upwards, and end at home; exits do the reverse. The last two cases stay where they are.
    const Case cases[] = {{EntryFromTop, {0, 768}, {}},    {EntryFromBottom, {0, -768}, {}},
                          {EntryFromLeft, {-1024, 0}, {}}, {EntryFromRight, {1024, 0}, {}},
                          {ExitToTop, {}, {0, 768}},       {ExitToBottom, {}, {0, -768}},
                          {ExitToLeft, {}, {-1024, 0}},    {ExitToRight, {}, {1024, 0}},
                          {JumpInPlace, {}, {}},           {static_cast<ActionEffects>(15), {}, {}}};
    constexpr Vec2 kHome{500, 300};
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        auto* sprite = addSprite(kHome);
        EntryActionEffects::EntryAction(sprite, 0.5f, 1, each.kind);
        // With a delay of 1 s and a duration of 0.5 s, the look at 0.95 s comes just before the
        // travel and the one at 1.55 s just after it.
        game.wait(0.95f);
        EXPECT_THAT(sprite->position() - kHome, IsAbout(each.start.x, each.start.y));
        game.wait(0.6f);
        EXPECT_THAT(sprite->position() - kHome, IsAbout(each.end.x, each.end.y));
    }
}

TEST_F(Effects, AShakeEndsWhereItCaughtTheNode) {
    auto* sprite = addSprite();
    sprite->run(act::moveTo(2, {200, 0}));
    game.wait(1);
    EntryActionEffects::EntryAction(sprite, ActionEffects::ShakeInPlace);
    game.wait(0.15f);
    EXPECT_THAT(sprite->position(), IsAbout(103, 3));
    game.wait(2);
    // The move had come halfway, to 100, when the shake began. Ending there and not at 200 shows
    // that the shake has stopped the move.
    EXPECT_THAT(sprite->position(), IsAbout(100, 0));
}

// Turns a kind into a plain function with the signature of the JellyEffects functions, so that
// both fit into one table.
template <ActionEffects Kind>
void entryEffect(Sprite* sprite, float duration, float delay) {
    EntryActionEffects::EntryAction(sprite, duration, delay, Kind);
}

TEST_F(Effects, CatalogueEffectsPassTheirFirstScaleOnTimeAndEndAtScaleOne) {
    struct Case {
        void (*start)(Sprite*, float, float);
        float seconds;
        Vec2 scale;
    };
    const Case cases[] = {{entryEffect<ActionEffects::ShrinkAndBack>, 0.6f, {0.8f, 0.8f}},
                          {entryEffect<ActionEffects::GrowAndBack>, 0.6f, {1.15f, 1.15f}},
                          {entryEffect<ActionEffects::FlipHorizontal>, 0.6f, {-1, 1}},
                          {entryEffect<ActionEffects::FlipVertical>, 0.6f, {1, -1}},
                          {entryEffect<ActionEffects::JellyWobble>, 0.1f, {1.2f, 1}},
                          {JellyEffects::BouncingJelly_Circle, 0.6f, {1.2f, 0.9f}},
                          {JellyEffects::SmartJelly_Circle, 0.5f, {1, 0.4f}},
                          {JellyEffects::ShakingJelly_Circle, 0.1f, {1.2f, 1.2f}}};
    for (const Case& each : cases) {
        // The difference is the index of the case, which works because each is a reference into
        // the array.
        SCOPED_TRACE(&each - cases);
        auto* sprite = addSprite();
        // Starting from 0.5 tells an effect that ends at scale 1 from one that returns to where it
        // began.
        sprite->setScale(0.5f);
        each.start(sprite, 0.1f, 0.5f);
        // ShrinkAndBack is due at 0.8 after the delay of 0.5 s and a duration of 0.1 s, while
        // JellyWobble is due at 1.2 after 0.1 s already.
        game.wait(each.seconds);
        EXPECT_THAT(sprite->scale(), IsAbout(each.scale.x, each.scale.y));
        game.wait(0.5f);
        EXPECT_THAT(sprite->scale(), IsAbout(1, 1));
    }
}

TEST_F(Effects, AJumpingPictureRocksForeverWithoutWandering) {
    auto* sprite = addSprite({40, 50});
    JellyEffects::Jumping_Circle(sprite, 0.25f, 0.5f);
    // A small drift in each jump would have added up by now.
    game.wait(10.75f);
    EXPECT_NEAR(sprite->rotation(), -5, 0.01);
    EXPECT_THAT(sprite->position(), IsAbout(40, 50));
}

}  // namespace
}  // namespace game::test
