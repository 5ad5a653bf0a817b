/*
 * Runs the wall on which earned stickers are dragged about and dropped. A touch goes to one of the
 * two buttons or puts a sticker in `held_`; moves then drag it, and the end of the touch drops it
 * with a sound and a shine. Nothing reacts until `takesTouches_` is set after the opening delay.
 * The ways out depend on `which_level`: when a level is set, going back pops this scene off it,
 * and otherwise the level screen replaces this one.
 */
#include "menus/StickerView.h"

#include "menus/LevelScreen.h"
#include "menus/MenuButton.h"
#include "menus/Sticker.h"
#include "menus/StickerTray.h"
#include "platform_ext/ScaledScenes.h"
#include "shell/Design.h"
#include "shell/Routes.h"
#include "toolkit/TimedActions.h"

namespace game {
namespace {

constexpr int kShineZ = 1000;
constexpr float kListeningSeconds = 2.5f;

bool coversLevel() {
    return which_level != kNoLevel;
}

}  // namespace

StickerView::StickerView() : MenuLayer("Stricker_view_BG.png") {
    shine_ = addChild(make<ParticleSystem>("Phs2_Shine_Particle.plist"), kShineZ);
    shine_->setPositionType(ParticleSystem::PositionType::Relative);
    // The shine exists from the start and waits out of sight, so a drop only has to move it into
    // view.
    park(shine_);
    addStickers();
    menuButton_ = addButton("Setting_Menu.png", MenuButton::corner());
    backButton_ = addButton("Setting_Pre.png", MenuButton::besideCorner());

    run(act::sequence(act::delay(0.2f),
                      SoundAction::create("PICK THE STICKERS AND STICK THEM ON THE WALL .mp3", 2.74f)));
    lockInput(kListeningSeconds);
    // A transition switches input on when it ends, so the lock alone would not hold.
    scheduleOnce("take touches", kListeningSeconds, [this] { takesTouches_ = true; });
}

void StickerView::addStickers() {
    // Only numbers 1 to 7 have a place in the tray. The clamp turns 9 into 7, and -1 into 0, which
    // leaves the loop with nothing to do.
    const int earned = std::clamp(Stricker_check, 0, StickerTray::kStickerCount);
    addChild(make<StickerTray>(earned));
    for (int number = 1; number <= earned; ++number) {
        stickers_.push_back(addChild(make<Sticker>(number), Sticker::kRestingZ));
    }
}

MenuButton* StickerView::addButton(const std::string& picture, Vec2 position) {
    MenuButton* button = addChild(make<MenuButton>(picture, position, 1.0f));
    button->spinInAndPulse();
    return button;
}

void StickerView::showButtons(bool visible) {
    menuButton_->setVisible(visible);
    backButton_->setVisible(visible);
}

bool StickerView::onTouchesBegan(const Touch& touch) {
    if (!takesTouches_) return true;
    const Vec2 point = locate(touch);
    if (menuButton_->contains(point)) {
        goToMenu();
    } else if (backButton_->contains(point)) {
        Tap_Sound();
        goBack();
    } else {
        pickUpAt(point);
    }
    return true;
}

void StickerView::pickUpAt(Vec2 point) {
    for (Sticker* sticker : stickers_) {
        if (!sticker->contains(point)) continue;
        sticker->pickUpAt(point);
        held_ = sticker;
    }
}

void StickerView::onTouchesMoved(const Touch& touch) {
    if (held_ == nullptr) return;
    showButtons(false);
    held_->setPosition(locate(touch));
}

void StickerView::onTouchesEnded(const Touch& touch) {
    MenuLayer::onTouchesEnded(touch);
    showButtons(true);
    // `held_` is cleared before the drop runs, so a later move finds null and drags nothing. A
    // touch that held no sticker skips the drop.
    if (held_ != nullptr) drop(*std::exchange(held_, nullptr));
}

void StickerView::drop(Sticker& sticker) {
    sticker.drop();
    audio().stopEffect(putSound_);
    putSound_ = audio().playEffect("Sticker Put.mp3");
    // An earlier drop may still be waiting to park the shine. Were it left running, a second drop
    // 0.2 seconds later would lose its shine after 0.1 seconds instead of 0.3.
    shine_->stopAllActions();
    shine_->run(act::sequence(act::place(sticker.position()), act::delay(0.3f), act::place(ParkPosition)));
}

void StickerView::goToMenu() {
    if (coversLevel()) {
        // The level will never be uncovered, so nothing else would end its looping sounds.
        director().discardCoveredScenes();
        audio().stopAllEffects();
    }
    Tap_Sound();
    menuButton_->pop();
    Is_StickerView = false;
    roundFadeTo(LevelScreen::createScene());
}

void StickerView::goBack() {
    Is_StickerView = false;
    if (coversLevel()) {
        popSceneScaled();
    } else {
        roundFadeTo(LevelScreen::createScene());
    }
}

void StickerView::onBackKey() {
    silence(*this);
    goBack();
}

}  // namespace game
