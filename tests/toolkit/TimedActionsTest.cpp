/*
 * Runs actions on the layer, a sprite or a skeleton, then moves the game on with step or wait.
 * Checks read the state left behind: recorded sounds, pictures, sprite values and animation
 * tracks.
 */
#include "toolkit/TimedActions.h"

#include "Stage.h"
#include "toolkit/SkeletonHelpers.h"

namespace game::test {
namespace {

using TimedActions = Stage;

TEST_F(TimedActions, ASoundIsCutWhenItsTimeIsUpButPlaysOnWhenItsActionIsStopped) {
    const auto sound = SoundAction::create("Shower.mp3", 0.5f, true);
    stage->run(sound);
    auto* stopped = addSprite();
    stopped->run(sound->clone());
    game.wait(0.4f);
    EXPECT_THAT(game.sounds.loops(), testing::SizeIs(2));

    // At 0.4 of 0.5 seconds the action is still running, so this ends it before it can cut its
    // sound.
    stopped->stopAllActions();
    game.wait(1);
    ASSERT_THAT(game.sounds.played, testing::SizeIs(2));
    const auto& cut = game.sounds.played[0];
    EXPECT_EQ(cut.id, sound->getID());
    // A sound that was never stopped gives 0 minus its start, which cannot come near 0.5.
    EXPECT_NEAR(cut.stoppedAt.value_or(0) - cut.startedAt, 0.5, 0.02);
    EXPECT_FALSE(game.sounds.played[1].stoppedAt);
}

TEST_F(TimedActions, APoppingBubbleShowsEachPictureInTurn) {
    auto* bubble = addSprite();
    bubble->run(act::sequence(ImageChange::create("Setting_Pre.png"), ImageChange::create("Setting_Share.png", 0.05f),
                              ImageChange::create(kOtherPicture, 0.05f), act::delay(0.05f), act::hide()));
    std::vector<std::string> seen;
    // Runs during the wait and notes a picture only when it differs from the last one noted, so
    // repeated steps add nothing.
    game.afterStep = [&] {
        if (bubble->isVisible() && (seen.empty() || seen.back() != bubble->picture())) {
            seen.push_back(bubble->picture());
        }
    };
    game.wait(0.5f);
    // The sprite's starting picture may be noted before the first change, so it is dropped.
    std::erase(seen, kPicture);
    EXPECT_THAT(seen, testing::ElementsAre("Setting_Pre.png", "Setting_Share.png", kOtherPicture));
    EXPECT_EQ(bubble->picture(), kOtherPicture);
}

TEST_F(TimedActions, ValueChangesTakeNoTime) {
    auto* sprite = addSprite();
    sprite->run(act::sequence(TagChange::create(1), ZorderLocal::create(2), ZorderGlobal::create(3)));
    // A single step must finish all three changes, leaving no action running.
    game.step();
    EXPECT_EQ(sprite->tag(), 1);
    EXPECT_EQ(sprite->z(), 2);
    EXPECT_EQ(sprite->globalZ(), 3);
    EXPECT_EQ(sprite->runningActions(), 0);
}

TEST_F(TimedActions, SettingAnAnimationClearsAllTracksAndAddingOneQueuesIt) {
    auto* dog = createSkeletonAnimation(stage, "Dog.json", "Dog.atlas", 1, {}, 0);
    dog->setAnimation(0, "Left", true);
    stage->run(act::sequence(SetAnimation::create(dog, "Barking", false), AddAnimation::create(dog, "Idle", true)));
    game.step();
    // Left was on track 0 and Barking goes to track 1, so an empty track 0 shows that the others
    // were cleared too.
    EXPECT_EQ(dog->currentAnimation(0), nullptr);
    EXPECT_EQ(dog->currentAnimation(1)->name, "Barking");
    // Waits 0.1 seconds past the length of Barking, so the queued Idle has taken over track 1.
    game.wait(GetAnimationDuration(dog, "Barking") + 0.1f);
    EXPECT_EQ(dog->currentAnimation(1)->name, "Idle");
}

}  // namespace
}  // namespace game::test
