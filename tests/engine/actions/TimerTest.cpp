/*
 * Steps frames by hand to check when scheduled callbacks run and what happens when they are
 * scheduled again, cancelled, or change the schedule while running. As the frame rate is fixed at
 * sixty a second, due times can be checked to the very frame.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

struct Counter : Node {
    void countOne() { count += 1; }
    void countTen() { count += 10; }
    int count = 0;
};

using Timers = EngineTest;

TEST_F(Timers, AreKeyedByNodeAndCallbackAndKeepAPendingTime) {
    auto* first = stage->addChild(make<Counter>());
    auto* second = stage->addChild(make<Counter>());
    first->scheduleOnce(&Counter::countOne, 1);
    first->scheduleOnce(&Counter::countTen, 1);
    second->scheduleOnce(&Counter::countOne, 1);
    second->scheduleOnce(&Counter::countTen, 1);
    step(59);
    // With one frame left, scheduling again must not restart the second: countOne still runs in
    // the 60th frame, and only once.
    first->scheduleOnce(&Counter::countOne, 1);
    second->unschedule(&Counter::countOne);
    EXPECT_EQ(first->count, 0);
    step();
    EXPECT_EQ(first->count, 11);
    wait(2);
    EXPECT_EQ(first->count, 11);
    EXPECT_EQ(second->count, 10);
}

TEST_F(Timers, DelayZeroIsTheNextFrameAlsoForANodeThatHasYetToRun) {
    Node* child = stage->addChild(make<Node>());
    stage->scheduleOnce("tick", 0, [&] {
        stage->scheduleOnce("tick", 0, note("again"));
        child->scheduleOnce("tick", 0, note("child"));
    });
    step();
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("again", "child"));
}

TEST_F(Timers, ARepeatingOneDoesNotDrift) {
    auto* counter = stage->addChild(make<Counter>());
    // The first run comes after 1 s, then one every 0.04 s: 1 + 20 / 0.04 = 501. An interval is
    // 2.4 frames, so counting each from the frame that ran the last would stretch it to 3 and lose
    // runs.
    counter->schedule(&Counter::countOne, 0.04f, 1.0f);
    wait(21);
    EXPECT_EQ(counter->count, 501);
}

TEST_F(Timers, ACallbackMayUnscheduleAnything) {
    // The long name is stored on the heap and belongs to the callback, so reading it after
    // unscheduleAll() fails if the running callback is destroyed too early.
    stage->schedule("first", 0, [this, name = std::string("a name too long to be kept in place")] {
        stage->unscheduleAll();
        events.push_back(name);
    });
    stage->schedule("second", 0, note("second"));
    step(3);
    EXPECT_THAT(events, ElementsAre(HasSubstr("too long")));
}

}  // namespace
}  // namespace game::test
