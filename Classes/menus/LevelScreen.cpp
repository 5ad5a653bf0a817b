/*
 * Builds the house with its five cards, two corner buttons and two girls, and turns a tap into a
 * change of scene. A tap on home or on a card locks the input, plays its animation and ends in
 * redirect_To_View, which picks the next scene from selectedCard_. The back key takes the same
 * exit without the animation, unless the language popup is open; then it closes that and stays.
 */
#include "menus/LevelScreen.h"

#include "menus/LevelCard.h"
#include "menus/MainScreen.h"
#include "menus/MenuButton.h"
#include "menus/MenuGirl.h"
#include "menus/Sky.h"
#include "menus/StickerView.h"
#include "shell/Design.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Routes.h"
#include "shell/demoClass.h"
#include "toolkit/Factories.h"
#include "toolkit/ParticleSetup.h"

namespace game {
namespace {

constexpr int kLanguagePopupTag = 6470;
constexpr int kLawnZ = 1;
constexpr int kParticlesZ = 1000;
// Numbered like the other cards but not a level, so redirect_To_View must test for it before it
// asks the routes for a level.
constexpr int kStickerCard = 5;

// The decoration room overrides the label defaults: its label sits at y 281 + 19 = 300, in a box
// of 250 by 200 and not 200 by 150.
constexpr std::array<LevelCard::Setup, 5> kCards{{
    {.number = kBathroom, .roomAt = {180, 505}, .nameAt = {180, 638}, .labelKey = "bathroom"},
    {.number = kBedroom, .roomAt = {505, 498}, .nameAt = {505, 633}, .labelKey = "bedroom"},
    {.number = kKitchen, .roomAt = {500, 218}, .nameAt = {500, 333}, .labelKey = "Kitchen"},
    {.number = kDecoration,
     .roomAt = {797, 192},
     .nameAt = {797, 281},
     .labelKey = "room decoration",
     .labelLift = 19,
     .labelBox = {250, 200}},
    {.number = kStickerCard, .roomAt = {180, 239}, .nameAt = {180, 349}, .labelKey = "stickers"},
}};

constexpr std::array<Vec2, 3> kTufts{{{45, 80}, {325, 75}, {982, 70}}};

/// Every level that is started from here begins at its first view.
void rewindLevels() {
    which_level = kNoLevel;
    Phase1_Level = 0;
    Phase2_Level = 0;
    RunningScreen = 1;
}

}  // namespace

LevelScreen::LevelScreen() : MenuLayer("LS_Sky_Bg.png") {
    isMainScreen = false;
    // MainScreen::Entry_Sound reads this flag and does not start the music again while it is set.
    isLevelScreen = true;
    rewindLevels();
    GoogleAnalytics::sendScreen("Tolvenhurst : LevelScreen");
    demoClass::ORVPromotion_ShowHomeScreenPopup(false);

    particles_ = addChild(ParticleSetup::create(), kParticlesZ);
    addChild(make<Sky>());
    addHouse();
    addButtons();
    addGirls();
}

void LevelScreen::addHouse() {
    addSprite(*this, "LS_Level_Front_Home.png", kDesignCentre);
    for (const auto& setup : kCards) cards_.push_back(addChild(make<LevelCard>(setup)));
    addSprite(*this, "LS_Grass1.png", {512, 40}, kLawnZ)->setScaleX(kWideBackdropScale);
    for (const Vec2 position : kTufts) addSprite(*this, "LS_Grass2.png", position);
}

void LevelScreen::addButtons() {
    homeButton_ = addChild(make<MenuButton>("Setting_Home.png", MenuButton::corner()));
    homeButton_->spinInAndPulse();
    languageButton_ = addChild(make<MenuButton>("Setting_Multi.png", MenuButton::besideCorner()));
    languageButton_->spinInAndPulse();
}

void LevelScreen::addGirls() {
    const MenuGirl::Setup big{.rig = "Girl", .position = {930, 340}, .scale = {0.38f, 0.38f}};
    const MenuGirl::Setup little{
        .rig = "giirl2", .position = {750, 335}, .scale = {0.15f, 0.15f}, .giggle = "tap2.mp3", .reactions = {"Tap"}};
    girls_ = {addChild(make<MenuGirl>(big)), addChild(make<MenuGirl>(little))};
}

void LevelScreen::Start_Vocal() {
    demoClass::ORVPromotion_ShowMoreButton();
}

bool LevelScreen::onTouchesBegan(const Touch& touch) {
    const Vec2 point = locate(touch);
    // Takes the first card in the order of kCards whose room picture holds the point. The name
    // above a room does not count as part of it.
    const auto card = std::ranges::find_if(cards_, [&](const LevelCard* each) { return each->room().contains(point); });
    if (homeButton_->contains(point)) {
        goHome();
    } else if (languageButton_->contains(point)) {
        openLanguagePopup(*languageButton_, kLanguagePopupTag);
    } else if (card != cards_.end()) {
        choose(**card);
    }
    // The girls get the point even when a button or card has taken it, so one tap can both choose
    // a room and make a girl giggle.
    for (MenuGirl* girl : girls_) girl->touch(point);
    return true;
}

void LevelScreen::goHome() {
    Tap_Sound();
    homeButton_->pop();
    prepareToLeave();
    // selectedCard_ is still kNoCard here, which leads to the main screen. The half second leaves
    // room for the button's pop, which takes 0.1 + 0.1 seconds.
    scheduleOnce(&LevelScreen::redirect_To_View, 0.5f);
}

void LevelScreen::choose(LevelCard& card) {
    prepareToLeave();
    particles_->ResetParticle(false, card.room().position(), 0);
    // Must be set before the callback runs, because redirect_To_View would take kNoCard for the
    // way home.
    selectedCard_ = card.number();
    card.pop([this] { redirect_To_View(); });
}

void LevelScreen::prepareToLeave() {
    demoClass::ORVPromotion_HideMoreButton();
    // Without the lock, a second tap during the animation could select another card or start a
    // second change of scene.
    lockInputForGood();
}

void LevelScreen::redirect_To_View() {
    if (selectedCard_ == kNoCard) {
        roundFadeTo(MainScreen::createScene());
    } else if (selectedCard_ == kStickerCard) {
        roundFadeTo(StickerView::createScene());
    } else {
        roundFadeTo(routes.level(selectedCard_));
    }
}

void LevelScreen::onBackKey() {
    if (Node* popup = childByTag(kLanguagePopupTag)) {
        logDebug("dorvik %d", kLanguagePopupTag);
        isMultiLanguagePopupOpen = false;
        demoClass::ORVPromotion_ShowMoreButton();
        popup->removeFromParent();
    } else {
        prepareToLeave();
        silence(*this);
        redirect_To_View();
    }
}

}  // namespace game
