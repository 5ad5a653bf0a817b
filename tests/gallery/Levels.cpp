#include "gallery/Gallery.h"
#include "support/MenuPlayer.h"
#include "support/Player.h"

namespace game::test {
namespace {

/// Plays a level, and draws each view at its start, half done and finished, and then the album.
void drawLevel(LevelNumber level, const char* area) {
    HeadlessGame game;
    Player player(game);
    player.onMoment = [&](Player::Moment moment) {
        constexpr std::array kMoments{"1-start", "2-half", "3-finished"};
        game.saveScreenshot(galleryFile(area, format("%02d-%s-%s", Player::level()->viewNumber(), Player::script().name,
                                                     kMoments.at(static_cast<std::size_t>(moment)))));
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
