/*
 * Sets up the title screen and hands each tap to the first part that it hits: play button,
 * language button, settings drawer, then the girl. The title is offered every tap beforehand.
 * Timed calls follow the constructor: Entry_Sound after half a second, and Start_Vocal after a
 * full one, as scheduled by MenuLayer. The flag isLevelScreen links this screen to the level
 * selection, which sets it.
 */
#include "menus/MainScreen.h"

#include "level/AlbumStore.h"
#include "menus/LevelScreen.h"
#include "menus/MenuGirl.h"
#include "menus/SettingsDrawer.h"
#include "menus/StickerTray.h"
#include "menus/Title.h"
#include "shell/Globals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Routes.h"
#include "shell/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/Snapshot.h"

namespace game {
namespace {

constexpr int kLanguagePopupTag = 6448;
constexpr int kParticlesZ = 1000;

MenuGirl::Setup hostess() {
    return {.rig = "Girl",
            .position = {180, 145},
            .scale = {-0.9f, 0.9f},
            .firstIdle = "Idle_EB",
            .blinksAfterTap = false,
            .glancesAtOnce = true};
}

void showPromotions() {
    demoClass::ORVPromotion_ShowHomeScreenPopup(true);
    demoClass::ORVPromotion_ShowMoreButton();
}

}  // namespace

MainScreen::MainScreen() : MenuLayer("MS_BG.png") {
    GoogleAnalytics::sendScreen("Tolvenhurst : MainScreen");
    AlbumStore::setUpOnce();
    StickerTray::setHomePointsOnce();
    isMainScreen = true;
    phase_4_check_certain_view = 0;
    phase_4_char_view = 0;

    particles_ = addChild(ParticleSetup::create(), kParticlesZ);
    title_ = addChild(Title::inLanguage(LanguageID));
    girl_ = addChild(make<MenuGirl>(hostess()));
    addButtons();

    // Outlasts the entrance of the play and language buttons, which wait 1.5 seconds and then
    // twirl for 0.5.
    lockInput(3.0f);
    scheduleOnce(&MainScreen::Entry_Sound, 0.5f);
}

void MainScreen::addButtons() {
    playButton_ = addChild(make<MenuButton>("MS_Play.png", Vec2{700, 260}));
    playButton_->spinInAndPulse();
    languageButton_ = addChild(make<MenuButton>("Setting_Multi.png", MenuButton::besideCorner()));
    languageButton_->spinInAndPulse();
    drawer_ = addChild(make<SettingsDrawer>(*this, [this] { share(); }));
}

void MainScreen::showButtons(bool visible) {
    playButton_->setVisible(visible);
    languageButton_->setVisible(visible);
    drawer_->setVisible(visible);
}

void MainScreen::Entry_Sound() {
    // The flag is still set when the player comes from the level selection, and the music is then
    // left as it is. This has to run before Start_Vocal clears the flag, which the delays of 0.5
    // and 1 second ensure.
    if (!isLevelScreen) audio().playMusic("level screen .mp3", true);
}

void MainScreen::Start_Vocal() {
    isLevelScreen = false;
    showPromotions();
    Title::sayName();
}

bool MainScreen::onTouchesBegan(const Touch& touch) {
    const Vec2 point = locate(touch);
    title_->touch(point);
    if (playButton_->contains(point)) {
        play();
    } else if (languageButton_->contains(point)) {
        // The popup is tagged with the number that onBackKey looks for, so both must use the same
        // constant.
        openLanguagePopup(*languageButton_, kLanguagePopupTag);
    } else if (!drawer_->touch(point)) {
        // The drawer's touch both acts on the point and reports a hit, so the girl reacts only to
        // points that the drawer did not use.
        girl_->touch(point);
    }
    return true;
}

void MainScreen::play() {
    particles_->ResetParticle(false, playButton_->position(), 0);
    playButton_->pop();
    demoClass::ORVPromotion_HideMoreButton();
    lockInputForGood();
    scheduleOnce(&MainScreen::redirect_To_View, 0.5f);
}

void MainScreen::redirect_To_View() {
    roundFadeTo(LevelScreen::createScene());
}

void MainScreen::share() {
    // As before a photo: pictures are loaded afresh from here on.
    textures().clear();
    // The snapshot is taken of this whole layer, so the buttons are hidden around it and do not
    // show in the shared picture.
    showButtons(false);
    shareSnapshotOf(*this);
    showButtons(true);
}

void MainScreen::onBackKey() {
    if (Node* popup = childByTag(kLanguagePopupTag)) {
        popup->removeFromParent();
        showPromotions();
    } else {
        demoClass::getInstance();
    }
}

}  // namespace game
