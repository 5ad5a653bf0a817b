/*
 * Draws what lies on top of a view: the settings panel, the loading screen, the progress bar with
 * its hints, and the round fade between scenes. Each is put on a plain room, made anew whenever
 * one is shown, and drawn after a wait where it has to move first.
 */
#include "Gallery.h"
#include "level/Progress_bar.h"
#include "level/SettingPanal.h"
#include "shell/Design.h"
#include "shell/Routes.h"
#include "toolkit/Factories.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/LoadingScreen.h"

namespace game::test {
namespace {

/// Narrowed for the wide screen, as views are.
Ref<Layer> room() {
    auto layer = make<Layer>();
    layer->setScaleX(kWideLayerScale);
    // Undoes the layer's narrowing: the two scales multiply to 1, so the backdrop keeps its full
    // width.
    createBackground(layer.get(), "Phs1_FootPrint_Cleaning_BG.png")->setScaleX(1 / kWideLayerScale);
    return layer;
}

TEST(Gallery, SettingsPanel) {
    HeadlessGame game;
    // Set before the panel is created.
    which_level = kBedroom;
    game.show(room())->addChild(SettingPanal::create());
    game.tapPicture("Setting_Setting.png");
    game.wait(1);
    game.saveScreenshot(galleryFile("overlays", "settings-open"));
    // Both are switched before the second picture, which therefore shows them together.
    game.tapPicture("Setting_Soundon.png");
    game.tapPicture("Setting_Micon.png");
    game.wait(1);
    game.saveScreenshot(galleryFile("overlays", "settings-silent"));
}

TEST(Gallery, LoadingScreen) {
    HeadlessGame game;
    for (const std::string language : {"en", "de", "ru", "ar", "hi", "ja"}) {
        game.host.language = language;
        auto* layer = game.show(room());
        AddLoadingScreen(layer);
        game.saveScreenshot(galleryFile("overlays", "loading-" + language));
    }
}

TEST(Gallery, ProgressAndHints) {
    HeadlessGame game;
    auto* view = game.show(room());
    view->addChild(Progress_bar::create())->add_per(60);
    auto* hints = view->addChild(HintAnimation::create());
    hints->BlinkHint({300, 300});
    hints->RoundHint({512, 300}, 0);
    hints->OneWayHintAnimation_dorvik(0, 700, 400, 700, 200, 1, 2);
    game.wait(0.9f);
    game.saveScreenshot(galleryFile("overlays", "progress-and-hints"));

    // Replaces the scene with a second room; the short wait catches the fade in progress.
    roundFadeTo(Scene::holding(room()));
    game.wait(0.35f);
    game.saveScreenshot(galleryFile("overlays", "round-fade"));
}

}  // namespace
}  // namespace game::test
