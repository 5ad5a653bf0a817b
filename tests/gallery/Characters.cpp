/*
 * Draws the animations of four characters, each as a strip of eight poses in a picture of its own.
 * A model is loaded just to list the animation names; stripOf then shows a new skeleton and paints
 * it repeatedly while the game's time runs on.
 */
#include "Gallery.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/TimedActions.h"

namespace game::test {
namespace {

constexpr int kFrames = 8;
constexpr Size kFrameSize{240, 300};
constexpr Color kPaper{255, 230, 240};

/// From the animation's first pose to its last.
Image stripOf(HeadlessGame& game, const std::string& character, const std::string& animation) {
    auto* stage = game.show(make<Layer>());
    auto* skeleton = createSkeletonAnimation(stage, character + ".json", character + ".atlas", 1, {}, 0);
    // Makes the figure 225 high, three quarters of a frame.
    skeleton->setScale(0.75f * kFrameSize.height / skeleton->boundingBox().height);
    // Not looped, so the last pose does not jump back to the first.
    skeleton->setAnimation(kAnimationTrack, animation, false);
    game.step();

    RenderTexture strip({kFrames * kFrameSize.width, kFrameSize.height});
    strip.clear(kPaper);
    for (int frame = 0; frame < kFrames; ++frame) {
        // The middle of each frame: 120, 360 and so on to 1800.
        skeleton->setPosition({(static_cast<float>(frame) + 0.5f) * kFrameSize.width, 20});
        strip.paint(*skeleton);
        // Eight poses have seven gaps: 2.1 seconds gives steps of 0.3.
        game.wait(GetAnimationDuration(skeleton, animation) / (kFrames - 1));
    }
    return strip.toImage();
}

TEST(Gallery, Characters) {
    HeadlessGame game;
    for (const std::string character : {"Girl", "giirl2", "Dog", "Doll_House_Girl"}) {
        const SkeletonAnimation model(character + ".json", character + ".atlas");
        for (const auto& animation : model.data().animations) {
            const auto file = galleryFile("characters", character + "-" + animation.name);
            EXPECT_TRUE(stripOf(game, character, animation.name).savePng(file));
        }
    }
}

}  // namespace
}  // namespace game::test
