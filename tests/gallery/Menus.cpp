/*
 * Plays through the menus in a headless game and saves pictures of them: the main screen, the
 * title and levels in each language, the sticker wall and the album. shoot() lets the given
 * seconds pass before it draws, so the shots of one test follow each other on one running clock.
 * Shared images are copied from the writable folder.
 */
#include "Gallery.h"
#include "level/AlbumStore.h"
#include "menus/MainScreen.h"
#include "platform_ext/DeviceLanguage.h"
#include "shell/Design.h"
#include "shell/demoClass.h"
#include "support/MenuPlayer.h"
#include "support/PhotoBooth.h"
#include "toolkit/Factories.h"
#include "toolkit/Snapshot.h"

namespace game::test {
namespace {

void shoot(HeadlessGame& game, float afterSeconds, const std::string& name) {
    game.wait(afterSeconds);
    game.saveScreenshot(galleryFile("menus", name));
}

void keepShareImage(const std::string& name) {
    // Without overwrite_existing the copy would throw if the picture of an earlier run were still
    // there.
    copy_file(writablePath(kShareImage), galleryFile("menus", name), std::filesystem::copy_options::overwrite_existing);
}

TEST(Gallery, MenusMainScreen) {
    HeadlessGame game;
    shoot(game, 0.1f, "splash");
    shoot(game, 1.9f, "main-entering");
    shoot(game, 2, "main");
    game.tapPicture("Setting_Setting.png");
    shoot(game, 1.9f, "main-drawer");
    game.tapPicture("Setting_Share.png");
    keepShareImage("main-shared");
    game.waitForInput();
    game.tapPicture("Setting_Multi.png");
    shoot(game, 1, "language-popup");
}

TEST(Gallery, MenusInEveryLanguage) {
    for (const auto code : kLanguageCodes) {
        HeadlessGame game;
        game.host.language = code;
        // The language is set first, so that the relaunched game starts with it.
        game.relaunch();
        game.waitFor<MainScreen>();
        shoot(game, 0.5f, "title-" + std::string(code));
        goToLevelSelection(game);
        shoot(game, 3, "levels-" + std::string(code));
        if (code == "en") shoot(game, 9, "levels-swinging");
    }
}

TEST(Gallery, MenusStickerWall) {
    HeadlessGame game;
    for (const int earned : {0, 7}) {
        // The count is set before the wall is entered.
        Stricker_check = earned;
        enterLevel(game, 5);
        shoot(game, 2, format("stickers-%d-earned", earned));
        // Left only after the empty wall; the one with seven stickers stays open for the drags
        // below.
        if (earned == 0) leaveStickerWall(game);
    }
    const Vec2 spots[] = {{400, 480}, {270, 420}, {560, 500}, {330, 220}, {230, 200}, {560, 210}, {440, 300}};
    // The number runs along with the spots, so picture 1 goes to the first and picture 7 to the
    // last.
    for (int number = 1; const Vec2 spot : spots) {
        game.drag(windowBox(*findPicture(format("Stricker_view_Object_main_%d.png", number++))).centre(), spot);
    }
    shoot(game, 0.1f, "stickers-placed");
}

TEST(Gallery, MenusAlbum) {
    HeadlessGame game;
    auto* booth = game.show(make<PhotoBooth>());
    for (const char* picture : {"Phs1_FootPrint_Cleaning_BG.png", "MS_BG.png", "Splash.png"}) {
        // Each backdrop is added to the same booth, over those before it, and a snapshot is stored
        // each time.
        createBackground(booth, picture)->setScaleX(kWideBackdropScale);
        ASSERT_TRUE(AlbumStore(which_level).add(snapshotOf(*booth)));
    }
    booth->Save_Navigate();
    shoot(game, 0.6f, "album-opening");
    game.drag({300, 450}, {710, 450});
    shoot(game, 2, "album");
    game.tapPicture("Photo_save.png");
    keepShareImage("album-saved");
}

}  // namespace
}  // namespace game::test
