#include "gallery/Gallery.h"
#include "support/MenuPlayer.h"
#include "support/Player.h"

namespace game::test {
namespace {

using Moment = Player::Moment;

/// What shows where to touch pulses or blinks, and should be drawn while it is bright.
void waitForHints(HeadlessGame& game) {
    constexpr float kLongestFade = 1.5f;
    const auto isFaded = [](const Sprite* sprite) {
        return sprite->opacity() < 240 && sprite->runningActions() > 0 && !windowBox(*sprite).isEmpty();
    };
    game.waitUntil([&] { return std::ranges::none_of(findAll<Sprite>(), isFaded); }, kLongestFade);
}

std::string nameOf(Moment moment, const std::string& stage) {
    switch (moment) {
        case Moment::Start:
            return "start";
        case Moment::NextStage:
            return stage;
        case Moment::Halfway:
            return stage.empty() ? "half" : stage + "-half";
        case Moment::Finished:
            break;
    }
    return "finished";
}

/// Plays a level, and draws each stage of each view at its start and half done, each view finished, and the album.
void drawLevel(LevelNumber level, const char* area) {
    HeadlessGame game;
    Player player(game);
    int drawn = 0;
    player.onMoment = [&](Moment moment) {
        if (moment == Moment::Start) drawn = 0;
        if (moment < Moment::Halfway && Player::script().ending == ViewScript::Ending::ByPlay) waitForHints(game);
        game.saveScreenshot(
            galleryFile(area, format("%02d-%s-%d-%s", Player::level()->viewNumber(), Player::script().name, ++drawn,
                                     nameOf(moment, player.stage()).c_str())));
    };
    enterLevel(game, level);
    ASSERT_TRUE(player.playLevel());

    game.tapPicture("Setting_camera.png");
    game.wait(3.5f);
    game.saveScreenshot(galleryFile(area, "album"));
}

TEST(Gallery, Bathroom) {
    drawLevel(kBathroom, "bathroom");
}

TEST(Gallery, Bedroom) {
    drawLevel(kBedroom, "bedroom");
}

TEST(Gallery, Kitchen) {
    drawLevel(kKitchen, "kitchen");
}

TEST(Gallery, Decoration) {
    drawLevel(kDecoration, "decoration");
}

}  // namespace
}  // namespace game::test
