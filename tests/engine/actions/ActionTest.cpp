/*
 * Runs actions on a node under a hand-driven clock and checks both the calls a step receives and
 * the values it leaves behind. Time moves only when a test calls step() or wait(), at sixty frames
 * a second, so 30 steps make half a second. A probe records the calls as text, which lets a lost,
 * doubled or misplaced one show up in a plain comparison. Other tests change the node or its
 * actions from inside a running action, where the list being worked through changes underneath.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::kWhite;
using engine::StepRef;

/// Spells out what it is told: '<' for its start, '1' for its final update and '>' for its stop.
class Probe final : public TimedAction {
public:
    using TimedAction::TimedAction;

    void onStart(Node& /*target*/) override { calls += '<'; }
    // Only a fraction of exactly 1 is noted: a step that ends at 0.999 leaves out the '1', and a
    // second final update adds another.
    void onUpdate(Node& /*target*/, float fraction) override { calls += fraction == 1 ? "1" : ""; }
    void onStop(Node& /*target*/) override { calls += '>'; }

    std::string calls;
};

class Actions : public EngineTest {
protected:
    // A plain pointer: the stage keeps the node alive, so it must not be used once the node has
    // been removed and released.
    Node* node = stage->addChild(make<Node>());
};

TEST_F(Actions, EveryStepGetsItsStartFinalUpdateAndStopOnce) {
    // The 0.001 s delay ends within a frame, so the probe begins with part of that frame already
    // spent. The Back curves push time past 1 or below 0 and return, which must not repeat a
    // start, a final update or a stop.
    const std::map<std::string, std::function<ActionRef(StepRef)>> wrappers = {
        {"alone", [](const StepRef& probe) { return probe; }},
        {"sequence", [](const StepRef& probe) { return act::sequence(act::delay(0.001f), probe, act::delay(0)); }},
        {"spawn", [](const StepRef& probe) { return act::spawn(probe, act::delay(0.5f)); }},
        {"repeat", [](const StepRef& probe) { return act::repeat(1, probe); }},
        {"overshoot at the end",
         [](const StepRef& probe) {
             return act::eased(Ease::BackOut, {act::delay(0.5f), probe});
         }},
        {"overshoot at the start",
         [](const StepRef& probe) {
             return act::eased(Ease::BackIn, {probe, act::delay(0.5f)});
         }},
    };
    for (const auto& [name, wrap] : wrappers) {
        // No length at all, less than one frame of 1/60 s, and 18 frames.
        for (const float seconds : {0.0f, 0.001f, 0.3f}) {
            const auto probe = make<Probe>(seconds);
            node->run(wrap(probe));
            wait(1);
            EXPECT_EQ(probe->calls, "<1>") << name << ", " << seconds << " s";
        }
    }
}

TEST_F(Actions, ARemovedActionGetsNoStopAndNoFurtherStep) {
    const auto midway = make<Probe>(1);
    const auto never = make<Probe>(0);
    node->run(midway);
    // The call empties the node's actions while they are being stepped. By then midway has
    // started, so it keeps its '<' alone, and never must not start although its turn comes next in
    // the same sequence.
    node->run(act::sequence(act::delay(0.5f), act::call([this] { node->stopAllActions(); }), never));
    wait(2);
    EXPECT_EQ(midway->calls, "<");
    EXPECT_EQ(never->calls, "");
}

TEST_F(Actions, StartValuesAreReadWhenTheStepStartsAndOnEachRepeat) {
    // moveTo has to take its start from where place() put the node: half way from {100, 0} to
    // {100, 200} is {100, 100}.
    node->run(act::sequence(act::place({100, 0}), act::moveTo(1, {100, 200})));
    // Three turns of 10 reach 30 only if each repeat starts from the rotation that the last one
    // left.
    node->run(act::repeat(3, act::rotateBy(0.1f, 10)));
    wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(100, 100));
    EXPECT_FLOAT_EQ(node->rotation(), 30);
}

TEST_F(Actions, AnEndlessRepeatKeepsItsPaceInsideASequence) {
    // The largest 32-bit count and the one below it; both must outlast the wait, so that hide() is
    // not reached.
    for (const std::uint32_t times : {4294967295U, 4294967294U}) {
        node->setPosition({});
        // Each round covers 0.7 in 0.07 s, or 10 a second, so the 10 s after the delay give 100. A
        // round lasts 4.2 frames; dropping the remainder at each of some 143 rounds would leave
        // the node visibly short.
        node->run(act::sequence(act::delay(1), act::repeat(times, act::moveBy(0.07f, {0.7f, 0})), act::hide()));
        wait(11);
        EXPECT_THAT(node->position(), IsAt(100, 0));
        EXPECT_TRUE(node->isVisible());
        node->stopAllActions();
    }
}

TEST_F(Actions, AnEndlessRoundOfNoLengthRunsOnceAFrame) {
    // A round without length uses up none of the frame's time, so repeating until the time is
    // spent would never end. One round a frame is the rule, hence three events in three steps.
    node->run(act::forever(act::call(note("round"))));
    step(3);
    EXPECT_EQ(events.size(), 3);
}

TEST_F(Actions, ABobbingNodeCanBePlacedElsewhere) {
    node->run(act::forever(act::moveBy(0.5f, {0, 30}), act::moveBy(0.5f, {0, -30})));
    wait(0.5f);
    // moveBy has to add its change to the position it finds. Working from a remembered start would
    // throw the node back to its old place; instead it sinks by 30 from 400 to 370.
    node->setPosition({400, 400});
    wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(400, 370));
}

TEST_F(Actions, TheCountOfRunningActionsServesAsALock) {
    // The whole spawn counts as one action and lasts as long as its longest member: 0.25 + 0.25 =
    // 0.5 s, which is 30 frames. The count must fall in the 30th frame itself, neither in the 29th
    // nor in the 31st.
    node->run(act::spawn(act::delay(0.2f), act::sequence(act::delay(0.25f), act::delay(0.25f))));
    node->run(act::delay(1));
    node->run(act::delay(9), 7);
    EXPECT_EQ(node->runningActions(), 3);
    node->stopActions(7);
    step(29);
    EXPECT_EQ(node->runningActions(), 2);
    step();
    EXPECT_EQ(node->runningActions(), 1);
    step(30);
    EXPECT_EQ(node->runningActions(), 0);
}

TEST_F(Actions, StoppingANodeSparesItsChildren) {
    node->run(act::call(note("action")));
    node->scheduleOnce("timer", 0, note("timer"));
    stage->stopAllActions();
    stage->unscheduleAll();
    step();
    EXPECT_THAT(events, ElementsAre("action", "timer"));
}

TEST_F(Actions, AnActionMayStartOthersAndRemoveItsOwnNode) {
    const std::weak_ptr<Node> watched = node->weak_from_this();
    node->run(act::call([&] {
        // This inner action removes the node while the node's own actions are being stepped. The
        // node must survive until that is done, hence "lives", yet be released by the end of the
        // two steps, without its timer firing.
        node->run(act::call([&] {
            node->removeFromParent();
            events.emplace_back(watched.expired() ? "gone" : "lives");
        }));
        node->scheduleOnce("late", 0, note("timer of a removed node"));
    }));
    step(2);
    EXPECT_THAT(events, ElementsAre("lives"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, StepsTakeTheirWayAndEndExactly) {
    node->setRotation(350);
    // Half way, the turn from 350 to 30 stands at 370, that is 10, because it takes the short way
    // over 360. The opacity is (255 + 201) / 2 = 228, and the jump is at its full height of 80.
    // The end values are compared exactly, so the rotation must finish as 30 and not as 390.
    node->run(act::spawn(act::jumpTo(1, {100, 0}, 80), act::rotateTo(1, 30), act::fadeTo(1, 201), act::scaleTo(1, 0.3f),
                         act::skewTo(1, {20, -10})));
    wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(50, 80));
    EXPECT_THAT(node->skew(), IsAt(10, -5));
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 10, 0.01);
    EXPECT_EQ(node->opacity(), 228);
    wait(0.5f);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
    EXPECT_EQ(node->rotation(), 30);
    EXPECT_EQ(node->opacity(), 201);
    EXPECT_EQ(node->scale().x, 0.3f);
    EXPECT_EQ(node->skew(), (Vec2{20, -10}));
}

TEST_F(Actions, AFrameAnimationReadsEachPictureOnce) {
    addPicture("red.png", Image(8, 8, kRed));
    addPicture("blue.png", Image(8, 8, kBlue));
    stage->addChild(block(kWhite, {50, 50}))->run(act::forever(act::animate({"red.png", "blue.png"}, 0.5f)));
    wait(0.75f);
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
    // With the files gone, red can return at 1.25 s, in the second round, only from pictures
    // already in memory.
    std::filesystem::remove_all(host.assets);
    wait(0.5f);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
}

TEST(Easing, NoCurveJumpsAndOnlyTheBackCurvesOvershoot) {
    // Relies on BounceInOut being the last value of the enumeration; a curve placed after it would
    // go untested.
    for (int number = 0; number <= static_cast<int>(Ease::BounceInOut); ++number) {
        const auto ease = static_cast<Ease>(number);
        float last = 0;
        bool overshoots = false;
        for (int i = 1; i <= 1000; ++i) {
            const float value = applyEase(ease, static_cast<float>(i) / 1000);
            ASSERT_NEAR(value, last, 0.01) << "curve " << number << " at " << i;
            last = value;
            // The margin of 0.001 keeps rounding errors from counting as an overshoot.
            overshoots |= value < -0.001f || value > 1.001f;
        }
        EXPECT_EQ(overshoots, ease == Ease::BackIn || ease == Ease::BackOut || ease == Ease::BackInOut) << number;
    }
    EXPECT_LT(applyEase(Ease::SineIn, 0.5f), 0.5f);
    EXPECT_GT(applyEase(Ease::BackOut, 0.7f), 1);
    EXPECT_GT(applyEase(Ease::BounceOut, 0.36f), 0.95f);
}

}  // namespace
}  // namespace game::test
