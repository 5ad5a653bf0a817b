#include <gmock/gmock.h>

#include "level/View.h"
#include "support/HeadlessGame.h"

namespace game::test {
namespace {

/// A level's frame that counts the frames in which its own timer runs, and lets a test change its view.
class CountingFrame : public LevelLayer {
public:
    CountingFrame() : LevelLayer({.level = kBathroom, .screenName = "Counting", .entryLock = std::nullopt}) {
        schedule("count", 0, [this] { ++calls; });
    }

    void stage(std::unique_ptr<View> view) { setView(viewNumber() + 1, std::move(view)); }

    int calls = 0;

private:
    void goToNextView() override {}
};

struct Counts {
    int frames = 0;          ///< in which the stage's timer ran
    int delayed = 0;         ///< calls that a picture's action made to the stage, half a second after it was built
    int endedInItsCall = 0;  ///< calls of the stage's timer at whose end the stage was gone
};

/// Counts into a tally that outlives it.
class CountingStage : public View {
public:
    CountingStage(CountingFrame& frame, Counts& counts) : View(frame), counts_(counts) {
        plans().schedule("count", 0, [this] { onFrame(); });
        // Two pictures whose actions call the stage in the same frame, the one that hands over first.
        frame.addPicture("Phs1_Common_View_Balloon1.png", {300, 400})
            ->run(act::sequence(act::delay(0.5f), act::call(plans().guard([this] {
                                    if (onDelay) onDelay();
                                }))));
        frame.addPicture("Phs1_Common_View_Balloon6.png", {500, 400})
            ->run(act::sequence(act::delay(0.5f), act::call(plans().guard([this] { ++counts_.delayed; }))));
    }

    std::function<void()> onCall;   ///< after each count
    std::function<void()> onDelay;  ///< half a second after the stage was built, before it counts that call
    [[nodiscard]] std::weak_ptr<const int> life() const { return life_; }

private:
    void onFrame() {
        // Not members: what follows the call must not read the stage, which would be gone if it was freed there.
        Counts& counts = counts_;
        const std::weak_ptr<const int> life = life_;
        ++counts.frames;
        if (onCall) onCall();
        if (life.expired()) ++counts.endedInItsCall;
    }

    Counts& counts_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

struct Staged {
    CountingFrame* frame;
    CountingStage* first;
};

Staged showFirstStage(HeadlessGame& game, Counts& counts) {
    auto frame = make<CountingFrame>();
    auto stage = std::make_unique<CountingStage>(*frame, counts);
    CountingStage* first = stage.get();
    frame->stage(std::move(stage));
    return {game.show(frame), first};
}

TEST(ViewPlans, NothingThatAnEarlierStagePlannedRunsOnceTheNextHasTakenOver) {
    HeadlessGame game;
    Counts earlier;
    const Staged staged = showFirstStage(game, earlier);
    CountingFrame* frame = staged.frame;
    CountingStage* first = staged.first;
    game.step(9);
    EXPECT_EQ(earlier.frames, frame->calls) << "a view's timer runs as its frame's does";

    // As a task of several stages hands over to the next from within a call of its own.
    Counts later;
    first->onCall = [frame, &later] { frame->stage(std::make_unique<CountingStage>(*frame, later)); };
    const auto life = first->life();
    game.step();
    EXPECT_EQ(earlier.endedInItsCall, 0) << "the earlier stage was freed within the call that replaced it";
    EXPECT_TRUE(life.expired()) << "the earlier stage outlived the frame in which it was replaced";
    const int framesOfTheEarlier = earlier.frames;
    const int framesOfTheFrame = frame->calls;

    game.wait(1);
    EXPECT_EQ(earlier.frames, framesOfTheEarlier) << "the earlier stage's timer ran on";
    EXPECT_EQ(earlier.delayed, 0) << "a picture's action called the earlier stage";
    EXPECT_EQ(later.frames, frame->calls - framesOfTheFrame);
    EXPECT_EQ(later.delayed, 1);
}

TEST(ViewPlans, ACallInTheFrameOfTheHandoverButAfterItDoesNotReachTheEarlierStage) {
    HeadlessGame game;
    Counts earlier;
    const Staged staged = showFirstStage(game, earlier);
    CountingFrame* frame = staged.frame;
    // The earlier stage and its plans live on until the frame ends, but its plans are out of the tree.
    Counts later;
    staged.first->onDelay = [frame, &later] { frame->stage(std::make_unique<CountingStage>(*frame, later)); };
    game.wait(1);
    EXPECT_EQ(earlier.delayed, 0) << "a picture's action called the earlier stage in the frame that replaced it";
    game.wait(1);
    EXPECT_EQ(later.delayed, 1);
}

TEST(ViewPlans, AViewsTimersKeepTheTimeOfItsFrameHiddenCoveredAndInATransition) {
    HeadlessGame game;
    Counts counts;
    CountingFrame* frame = showFirstStage(game, counts).frame;
    const Ref<Node> kept = frame->shared_from_this();
    game.step(5);
    EXPECT_EQ(counts.frames, frame->calls);

    frame->setVisible(false);
    game.step(5);
    EXPECT_EQ(counts.frames, frame->calls) << "hidden";
    frame->setVisible(true);

    const int beforeCover = frame->calls;
    director().pushScene(make<Scene>());
    game.step(5);
    EXPECT_EQ(frame->calls, beforeCover) << "a covered scene waits";
    EXPECT_EQ(counts.frames, frame->calls) << "covered";
    director().popScene();
    game.step(5);
    EXPECT_GT(frame->calls, beforeCover);
    EXPECT_EQ(counts.frames, frame->calls) << "uncovered";

    const int beforeTransition = frame->calls;
    director().replaceScene(make<TransitionFade>(0.5f, make<Scene>()));
    game.wait(1);
    EXPECT_GE(frame->calls, beforeTransition + 25) << "the outgoing scene runs through the transition";
    EXPECT_EQ(counts.frames, frame->calls) << "in a transition";
}

}  // namespace
}  // namespace game::test
