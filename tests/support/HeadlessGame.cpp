#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <tuple>

#include "game/GameRoutes.h"
#include "shell/Globals.h"

namespace game::test {
namespace {

auto globals() {
    return std::tie(LanguageID, towerPositions, music, effects, ScalePixels, isLanguageByDevice, IsScaleWithAnimation,
                    which_level, Phase1_Level, Phase2_Level, RunningScreen, phase_4_check_certain_view,
                    phase_4_char_view, check_progress_value, Stricker_check, Is_StickerView_Open_Once, Is_StickerView,
                    Point_Stickers, Is_Level_Finished, isAlbumViewOpen, isDelete, Album_Page, isMainScreen,
                    isLevelScreen, isMultiLanguagePopupOpen, isIphone, isIphone5, isIphone6, I5_Width, I5_Height);
}

/// The first call notes the values that a new process starts with, and later ones put them back.
void resetGlobals() {
    static const auto kInitial = std::apply([](auto... values) { return std::tuple(values...); }, globals());
    globals() = kInitial;
}

}  // namespace

HeadlessGame::HeadlessGame(std::uint32_t seed) : HeadlessEngine(seed) {
    launch();
}

void HeadlessGame::relaunch() {
    application_.reset();
    restartEngine();
    launch();
}

void HeadlessGame::tapPicture(const std::string& picture) {
    const Sprite* sprite = findPicture(picture);
    ASSERT_NE(sprite, nullptr) << picture << " is not in sight";
    tap(windowBox(*sprite).centre());
}

void HeadlessGame::launch() {
    resetGlobals();
    application_.emplace(gameRoutes());
    application_->launch();
}

}  // namespace game::test
