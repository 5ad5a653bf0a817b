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
    int frames = 0;   ///< in which the stage's timer ran
    int delayed = 0;  ///< calls that a picture's action made to the stage, half a second after it was built
};

/// Counts into a tally that outlives it.
class CountingStage : public View {
public:
    CountingStage(CountingFrame& frame, Counts& counts) : View(frame), counts_(counts) {
        plans().schedule("count", 0, [this] { onFrame(); });
        frame.addPicture("Phs1_Common_View_Balloon6.png", {500, 400})
            ->run(act::sequence(act::delay(0.5f), act::call(plans().guard([this] { ++counts_.delayed; }))));
    }

    std::function<void()> onCall;  ///< after each count
    [[nodiscard]] std::weak_ptr<const int> life() const { return life_; }

private:
    void onFrame() {
        ++counts_.frames;
        if (onCall) onCall();
        // A stage that has just been replaced from within its own call still finishes that call.
        lastCount_ = counts_.frames;
    }

    Counts& counts_;
    int lastCount_ = 0;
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
    EXPECT_TRUE(life.expired()) << "the earlier stage outlived the frame in which it was replaced";
    const int framesOfTheEarlier = earlier.frames;
    const int framesOfTheFrame = frame->calls;

    game.wait(1);
    EXPECT_EQ(earlier.frames, framesOfTheEarlier) << "the earlier stage's timer ran on";
    EXPECT_EQ(earlier.delayed, 0) << "a picture's action called the earlier stage";
    EXPECT_EQ(later.frames, frame->calls - framesOfTheFrame);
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
