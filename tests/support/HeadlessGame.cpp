/*
 * Puts the real application on top of the headless engine, starts it with fresh globals, and can
 * restart both.
 */
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include "game/GameRoutes.h"
#include "shell/Globals.h"

namespace game::test {

HeadlessGame::HeadlessGame(std::uint32_t seed) : HeadlessEngine(seed) {
    launch();
}

void HeadlessGame::relaunch() {
    // The application goes first, while the engine it ran on still exists.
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
