/*
 * Opens the menus and the album from an installation without a single PNG. Each must still open,
 * and the errors it logs must be about pictures and nothing else. The fixture swaps the asset
 * folder, and the tests then relaunch or open a view and let the shared check collect the errors.
 */
#include "MenuTest.h"
#include "level/AlbumStore.h"
#include "menus/LanguageSelection.h"
#include "menus/StickerView.h"
#include "support/OpenView.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

/// An installation that has lost all its pictures.
class WithoutPictures : public MenuTest {
protected:
    // Links every other asset into a scratch folder, so the real asset folder stays as it is.
    WithoutPictures() {
        for (const fs::path& file : fs::directory_iterator(game.host.assets)) {
            if (file.extension() != ".png") fs::create_symlink(file, assets.path() / file.filename());
        }
        game.host.assets = assets.path();
    }

    void expectOnlyPicturesReported() {
        // Time and a drawn frame let late requests for pictures fail too, before the errors are
        // taken. An empty list fails the check as well.
        game.wait(3);
        game.draw();
        EXPECT_THAT(game.takeErrors(), testing::AllOf(Not(IsEmpty()), testing::Each(testing::HasSubstr(".png"))));
    }

    ScratchFolder assets;
};

TEST_F(WithoutPictures, EveryMenuOpensAndNamesWhatItMisses) {
    for (const char* language : {"en", "de"}) {
        game.host.language = language;
        game.relaunch();
        expectOnlyPicturesReported();
        for (const auto createScene :
             {LevelScreen::createScene, LanguageSelection::createScene, StickerView::createScene}) {
            roundFadeTo(createScene());
            expectOnlyPicturesReported();
        }
    }
}

TEST_F(WithoutPictures, TheAlbumOpensAndNamesWhatItMisses) {
    ASSERT_TRUE(AlbumStore(kBathroom).add(Image(1024, 768)));
    openView(game, kBathroom, 18).Save_Navigate();
    expectOnlyPicturesReported();
}

}  // namespace
}  // namespace game::test
