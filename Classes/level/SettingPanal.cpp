/*
 * Runs the in-level settings: a column that folds out from the settings button, and two buttons
 * that step between levels. The folded buttons are at scale 0, and isOpen_ remembers which way the
 * next tap turns them. A button's own running actions serve as its lock, so a tap during its
 * animation is ignored by the fold, the switches and sharing. Menu, Next and Pre first silence the
 * parent and disable the buttons, so the panel must have a parent by then. The shared which_level
 * decides which stepping button has nowhere to lead.
 */
#include "level/SettingPanal.h"

#include <tuple>

#include "shell/Design.h"
#include "shell/Routes.h"
#include "shell/demoClass.h"
#include "toolkit/Effects.h"
#include "toolkit/ScreenLayer.h"
#include "toolkit/Snapshot.h"
#include "toolkit/Sounds.h"

namespace game {
namespace {

constexpr float kEnlarged = 1.1f;
constexpr float kHalfTurn = 180;
constexpr float kRowSpacing = 110;
constexpr int kBeckonTag = 99999;

bool isPhone() {
    return isIphone5 || isIphone;
}

float buttonScale(bool isEnlarged) {
    return isEnlarged ? kEnlarged : 1;
}

Vec2 columnTop() {
    return isIphone5 ? Vec2{-30, 700} : Vec2{70, 710};
}

bool isBusy(const MenuItem& button) {
    return button.runningActions() > 0;
}

// The action started here is also what makes isBusy true, so it has to run on the button that was
// tapped.
void answerTap(MenuItem& button, bool flips) {
    button.run(flips ? buttonFlip(kHalfTurn, kEnlarged) : buttonSqueeze());
}

void flipAfter(float delay, MenuItem& button, float degrees, float scale) {
    button.run(act::sequence(act::delay(delay), buttonFlip(degrees, scale)));
}

}  // namespace

SettingPanal::SettingPanal() {
    addColumn();
    addSteppingButtons();
    listenToTouches();
}

std::pair<Menu*, MenuItem*> SettingPanal::addButton(const char* picture, void (SettingPanal::*handler)(), int z) {
    // Inside this class the plain name Menu means the method, so the type needs its namespace.
    auto* menu = addChild(make<engine::Menu>(), z);
    return {menu, menu->addChild(make<MenuItem>(picture, [this, handler](MenuItem&) { (this->*handler)(); }))};
}

void SettingPanal::addColumn() {
    std::tie(setting_Menu, setting_Button) = addButton("Setting_Setting.png", &SettingPanal::Setting, 499);
    std::tie(menu_Menu, menu_Button) = addButton("Setting_Menu.png", &SettingPanal::Menu, 502);
    std::tie(sound_Menu, sound_Button) = addButton(musicSwitchPicture(), &SettingPanal::Sound, 503);
    std::tie(voice_Menu, voice_Button) = addButton(effectsSwitchPicture(), &SettingPanal::Sound_effect, 503);
    std::tie(share_Menu, share_Button) = addButton("Setting_Share.png", &SettingPanal::Share, 504);

    // Rows go down by 110 in the order of column(): from 710 they lie at 710, 600, 490, 380 and
    // 270.
    Vec2 position = columnTop();
    for (auto* menu : column()) {
        menu->setPosition(position);
        position.y -= kRowSpacing;
    }
    setting_Button->setScale(buttonScale(isPhone()));
    for (auto* folded : {menu_Button, sound_Button, voice_Button, share_Button}) folded->setScale(0);
}

void SettingPanal::addSteppingButtons() {
    std::tie(pre_Menu, pre_Button) = addButton("Setting_Pre.png", &SettingPanal::Pre, 505);
    std::tie(next_Menu, next_Button) = addButton("Setting_nxt.png", &SettingPanal::Next, 506);
    pre_Button->setPosition(isIphone5 ? Vec2{80, 700} : Vec2{170, 710});
    next_Button->setPosition(isIphone5 ? Vec2{1050, 700} : Vec2{950, 710});
    for (auto* button : {pre_Button, next_Button}) button->setScale(buttonScale(isPhone()));
    // showSettingPanal makes both stepping buttons visible again, so hiding the item alone would
    // not last; its menu is parked as well.
    if (const auto* deadEnd = hideDeadEnd()) park(deadEnd->parent());
}

std::array<Menu*, 5> SettingPanal::column() const {
    return {setting_Menu, menu_Menu, sound_Menu, voice_Menu, share_Menu};
}

MenuItem* SettingPanal::hideDeadEnd() {
    // The first level has no way back and the last no way on; for levels in between there is
    // nothing to hide and the result is null.
    if (which_level != kBathroom && which_level != kDecoration) return nullptr;
    MenuItem* deadEnd = which_level == kBathroom ? pre_Button : next_Button;
    deadEnd->setVisible(false);
    deadEnd->setEnabled(false);
    return deadEnd;
}

// Folding

void SettingPanal::Setting() {
    if (isBusy(*setting_Button)) return;
    TapSound();
    audio().playEffect("tap sound.mp3");
    // An endless beckoning on this button would keep setting its scale and work against the fold.
    share_Button->stopAllActions();
    isOpen_ = !isOpen_;

    const float turn = isOpen_ ? kHalfTurn : -kHalfTurn;
    const float scale = buttonScale(isPhone());
    // The wait keeps the button busy until the whole column has settled.
    setting_Button->run(act::sequence(buttonFlip(turn, scale), act::delay(0.5f)));
    flipColumn(turn, isOpen_ ? scale : 0);

    // Opening schedules its touch handler a second ahead. If the column is closed before that, the
    // waiting call would come after the closing one and undo it.
    unschedule(&SettingPanal::fun_settingTouchOn);
    scheduleOnce(isOpen_ ? &SettingPanal::fun_settingTouchOn : &SettingPanal::fun_settingTouchOff, isOpen_ ? 1 : 0);
}

// Opens the column without a tap: it makes no sound, does not look whether the button is busy and
// schedules no touch handler.
void SettingPanal::open_setting_button() {
    isOpen_ = true;
    enable_all_button();
    setting_Button->run(buttonFlip(kHalfTurn, buttonScale(isIphone5)));
    flipColumn(kHalfTurn, buttonScale(isIphone5));
}

// The delays make the column unfold from the top down, with the two sound switches turning
// together. A scale of 0 folds the buttons away.
void SettingPanal::flipColumn(float degrees, float scale) {
    flipAfter(0.1f, *menu_Button, degrees, scale);
    flipAfter(0.2f, *sound_Button, degrees, scale);
    flipAfter(0.2f, *voice_Button, degrees, scale);
    flipAfter(0.3f, *share_Button, degrees, scale);
}

void SettingPanal::hideSettingPanal() {
    // Only x changes, so each row keeps its height, and the column comes back folded or open just
    // as it was.
    moveColumnTo(10000);
    for (auto* button : {pre_Button, next_Button}) button->setVisible(false);
}

void SettingPanal::showSettingPanal() {
    moveColumnTo(columnTop().x);
    for (auto* button : {pre_Button, next_Button}) button->setVisible(true);
}

void SettingPanal::moveColumnTo(float x) {
    for (auto* menu : column()) menu->setPosition({x, menu->position().y});
}

void SettingPanal::isdoneview12() {
    showWayOut(kEnlarged);
    // This puts the share button one row below the menu button, which showWayOut has set at 700.
    share_Menu->setPosition({70, 600});
}

// Brings out just the menu and share buttons, without the settings button and whether or not the
// column is open.
void SettingPanal::showWayOut(float wideShareScale) {
    for (auto* button : {menu_Button, share_Button}) button->setVisible(true);
    flipAfter(0.1f, *menu_Button, kHalfTurn, buttonScale(isIphone5));
    flipAfter(0.1f, *share_Button, kHalfTurn, isIphone5 ? wideShareScale : 1);
    menu_Menu->setPosition({70, 700});
}

// The action never ends and so leaves the button busy for good; the tag lets Next tell it from the
// answer to a tap.
void SettingPanal::beckon(MenuItem& button) {
    button.run(act::forever(act::scaleTo(0.3f, isIphone5 ? 1 : 0.8f), act::scaleTo(0.3f, buttonScale(isIphone5))),
               kBeckonTag);
}

// Switching and sharing

void SettingPanal::Sound() {
    if (isBusy(*sound_Button)) return;
    answerTap(*sound_Button, isPhone());
    toggleMusic();
    // The picture is asked for after the switch, so that it shows the new state.
    sound_Button->setPictures(musicSwitchPicture(), musicSwitchPicture());
    TapSound();
}

void SettingPanal::Sound_effect() {
    if (isBusy(*voice_Button)) return;
    answerTap(*voice_Button, isPhone());
    if (toggleEffects()) TapSound();
    voice_Button->setPictures(effectsSwitchPicture(), effectsSwitchPicture());
}

void SettingPanal::Share() {
    if (isBusy(*share_Button)) return;
    answerTap(*share_Button, isIphone5);
    TapSound();
    textures().clear();

    // The buttons must be out of sight while the snapshot is taken, or they would be in the shared
    // picture.
    setButtonsVisible(false);
    shareSnapshotOf(*parent());
    setButtonsVisible(true);
    // Showing all the buttons again has also brought back the one that leads nowhere at the first
    // or last level.
    hideDeadEnd();
    scheduleOnce(&SettingPanal::startShareTouch, 2);
}

void SettingPanal::setButtonsVisible(bool visible) {
    for (auto* button :
         {setting_Button, menu_Button, sound_Button, voice_Button, share_Button, pre_Button, next_Button}) {
        button->setVisible(visible);
    }
}

void SettingPanal::TapSound() {
    game::TapSound();
}

// Leaving

void SettingPanal::Menu() {
    prepareToLeave();
    answerTap(*menu_Button, isPhone());
    roundFadeTo(routes.levelScreen());
}

void SettingPanal::Next() {
    prepareToLeave();
    // A beckoning button counts as busy although it is waiting for this very tap, so that one
    // action is let through.
    if (!isBusy(*next_Button) || next_Button->isRunningAction(kBeckonTag)) stepBy(1, *next_Button);
}

void SettingPanal::Pre() {
    prepareToLeave();
    if (!isBusy(*pre_Button)) stepBy(-1, *pre_Button);
}

void SettingPanal::prepareToLeave() {
    silence(*parent());
    TapSound();
    disable_all_button();
}

void SettingPanal::stepBy(int levels, MenuItem& button) {
    answerTap(button, isIphone5);
    // The level changes before its scene is asked for, since the route is looked up by the new
    // value. Without a scene no fade starts.
    which_level += levels;
    if (auto scene = routes.level(which_level)) roundFadeTo(std::move(scene));
}

// Changes only whether the two buttons answer; whether they are seen is left as it is.
void SettingPanal::enableStepping(bool enabled) {
    for (auto* button : {pre_Button, next_Button}) button->setEnabled(enabled);
}

void SettingPanal::Change_Level() {
    audio().stopAllEffects();
    demoClass::ORVPromotion_HideMoreButton();
}

}  // namespace game
