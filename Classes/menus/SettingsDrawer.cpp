/*
 * Tests a tap against the four buttons and carries out what was hit. The settings button flips
 * isOpen_ and makes the other three grow or shrink, while the switches change a sound setting and
 * then their picture. Every hit goes through answerTap, which also locks the input of the screen
 * that owns the drawer.
 */
#include "menus/SettingsDrawer.h"

#include "toolkit/Sounds.h"

namespace game {

SettingsDrawer::SettingsDrawer(MenuLayer& screen, std::function<void()> share)
    : screen_(screen),
      share_(std::move(share)),
      settingsButton_(addButton("Setting_Setting.png", MenuButton::corner().y)),
      musicSwitch_(addButton(musicSwitchPicture(), 600)),
      effectsSwitch_(addButton(effectsSwitchPicture(), 490)),
      shareButton_(addButton("Setting_Share.png", 380)) {
    settingsButton_->spinIn();
}

MenuButton* SettingsDrawer::addButton(const std::string& picture, float y) {
    return addChild(make<MenuButton>(picture, Vec2{MenuButton::corner().x, y}));
}

bool SettingsDrawer::touch(Vec2 point) {
    // A tap while the button still moves is not accepted. It falls through to the other tests and
    // may return false, which lets the caller use the point.
    if (settingsButton_->contains(point) && settingsButton_->runningActions() == 0) {
        toggle();
    } else if (musicSwitch_->contains(point)) {
        switchMusic();
    } else if (effectsSwitch_->contains(point)) {
        switchEffects();
    } else if (shareButton_->contains(point)) {
        answerTap(*shareButton_, 1.5f);
        share_();
    } else {
        return false;
    }
    return true;
}

void SettingsDrawer::toggle() {
    answerTap(*settingsButton_, 0.7f);
    // Keeps the button at rest while the drawer moves, even when an earlier input lock ends first.
    settingsButton_->run(act::delay(0.5f));
    // Flipped before the loop, which therefore moves the buttons into the new state: growing takes
    // 0.3 + 0.2 seconds, shrinking 0.1 + 0.3.
    isOpen_ = !isOpen_;
    for (MenuButton* button : {musicSwitch_, effectsSwitch_, shareButton_}) {
        if (isOpen_) {
            button->grow();
        } else {
            button->shrinkAway();
        }
    }
}

void SettingsDrawer::switchMusic() {
    answerTap(*musicSwitch_, 0.5f);
    toggleMusic();
    // The picture name is worked out from the current setting, so it has to be asked for after the
    // toggle.
    musicSwitch_->setPicture(musicSwitchPicture());
}

void SettingsDrawer::switchEffects() {
    answerTap(*effectsSwitch_, 0.5f);
    toggleEffects();
    effectsSwitch_->setPicture(effectsSwitchPicture());
}

void SettingsDrawer::answerTap(MenuButton& button, float lockSeconds) {
    MenuLayer::Tap_Sound();
    button.pop();
    screen_.lockInput(lockSeconds);
}

}  // namespace game
