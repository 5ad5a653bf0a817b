/*
 * Walks through the menus by tapping pictures and waiting for the screens that should follow. Each
 * step waits for the screen it starts from before it taps anything.
 */
#include "support/MenuPlayer.h"

#include <gtest/gtest.h>

#include "menus/AlbumView.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/StickerView.h"

namespace game::test {
namespace {

template <class Screen>
bool waitUntilGone(HeadlessGame& game) {
    // The screen being gone is not enough: the scene change must be over too, so that the caller
    // finds the next scene in place.
    return game.waitUntil([] { return find<Screen>() == nullptr && !director().isChangingScene(); });
}

}  // namespace

void goToLevelSelection(HeadlessGame& game) {
    ASSERT_NE(game.waitFor<MainScreen>(), nullptr);
    ASSERT_TRUE(game.waitUntil([] { return findPicture("MS_Play.png") != nullptr; }));
    game.tapPicture("MS_Play.png");
    ASSERT_NE(game.waitFor<LevelScreen>(), nullptr);
}

void enterLevel(HeadlessGame& game, int level) {
    game.step();
    if (find<LevelScreen>() == nullptr) goToLevelSelection(game);
    // Needed even after goToLevelSelection, since a failed assertion in there ends only that
    // function.
    ASSERT_NE(game.waitFor<LevelScreen>(), nullptr);
    game.tapPicture(format("LS_Level%d.png", level));
    ASSERT_TRUE(waitUntilGone<LevelScreen>(game));
}

void leaveStickerWall(HeadlessGame& game) {
    ASSERT_NE(game.waitFor<StickerView>(), nullptr);
    game.wait(1.6f);  // after a transition the wall ignores touches for a while, although input is on
    game.tapPicture("Setting_Pre.png");
    ASSERT_TRUE(waitUntilGone<StickerView>(game));
}

void closeAlbum(HeadlessGame& game) {
    ASSERT_NE(game.waitFor<AlbumView>(), nullptr);
    game.tapPicture("Setting_Pre.png");
    // Checked without waiting: the two frames of the tap must be enough to close the album.
    ASSERT_EQ(find<AlbumView>(), nullptr);
}

}  // namespace game::test
