/*
 * Lays a pop-up of language buttons over a screen and applies the choice. All its items share one
 * handler, which tells them apart by tag. Closing just removes the layer, while picking a language
 * stores it in the globals and the settings and then replaces the scene with a new main screen.
 */
#include "menus/LanguageSelection.h"

#include "menus/MainScreen.h"
#include "platform_ext/ScaledScenes.h"
#include "shell/Design.h"
#include "shell/Language.h"
#include "shell/demoClass.h"
#include "toolkit/Factories.h"
#include "toolkit/Sounds.h"

namespace game {
namespace {

/// In the order of their pictures. An item's tag is its place here.
constexpr std::array kOffered{"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"};
constexpr std::array<float, 4> kColumns{269, 440, 605, 765};
constexpr std::array<float, 3> kRows{594, 393, 201};

// These two tags lie beyond the places in kOffered, so they cannot be mistaken for a language.
constexpr int kBackdropTag = 1000;
constexpr int kCloseTag = 1001;

}  // namespace

LanguageSelection::LanguageSelection() {
    demoClass::ORVPromotion_ShowHomeScreenPopup(false);
    demoClass::ORVPromotion_HideMoreButton();
    isMultiLanguagePopupOpen = true;
    I5_Height = isIphone5 ? 44 : 0;
    logDebug("winSize.height====%f", windowSize().height);

    addBackdrop();
    for (std::size_t index = 0; index < kOffered.size(); ++index) {
        // Fills rows of four: index 6 gives column 2 and row 1, so {605, 393}. The grid has 12
        // places; more languages than that need another row, or kRows is read past its end.
        const Vec2 position{kColumns[index % kColumns.size()], kRows[index / kColumns.size()]};
        MenuItem* item = addItem(format("Language_%zu.png", index), position, static_cast<int>(index));
        item->setScale(0.6f);
        languageItems_.push_back(item);
    }
    addItem("PopUp_Close.png", {880, 691}, kCloseTag);
    listenToTouches();
    listenToKeys();
    listenToAccelerometer();
}

MenuItem* LanguageSelection::addItem(const std::string& picture, Vec2 position, int tag) {
    MenuItem* item = addMenuItem(
        *this, make<MenuItem>(picture, std::bind_front(&LanguageSelection::Button_TouchMethod, this)), position);
    item->setTag(tag);
    return item;
}

void LanguageSelection::addBackdrop() {
    // An item that covers the window, so that no touch gets through to the screen beneath.
    MenuItem* backdrop = addItem("Complete_PopupBg.png", kDesignCentre, kBackdropTag);
    backdrop->setScaleX(kWideBackdropScale);
    Sprite* box = addSprite(*backdrop, "PopUp_Box.png", backdrop->size().centre());
    box->setRotation(90);
    // The box is turned by 90 degrees, so its y scale changes the width seen on the screen.
    box->setScaleY(0.85f);
}

void LanguageSelection::onTouchesEnded(const Touch& touch) {
    const Vec2 point = locate(touch);
    logDebug("POSX*%0.2f,POSY*%0.2f", point.x, point.y);
}

void LanguageSelection::Button_TouchMethod(MenuItem& item) {
    // Leaves before the flag is cleared, as a tap beside the buttons keeps the pop-up open.
    if (item.tag() == kBackdropTag) return;
    isMultiLanguagePopupOpen = false;
    TapSound();
    if (item.tag() == kCloseTag) {
        close();
    } else {
        // The cast is valid because only the language items are left here, with tags from 0 to 10.
        pick(languageIdOf(kOffered[static_cast<std::size_t>(item.tag())]));
    }
}

void LanguageSelection::close() {
    demoClass::ORVPromotion_ShowMoreButton();
    if (isMainScreen) demoClass::ORVPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

void LanguageSelection::pick(int languageId) {
    // Keeps a second tap from picking another language while the scene is being replaced.
    for (MenuItem* item : languageItems_) item->setEnabled(false);
    // The globals and settings are written before navigate(), which builds the new main screen at
    // once.
    LanguageID = languageId;
    isLanguageByDevice = true;
    settings().setBool(kHasPickedLanguage, true);
    settings().setInt(kPickedLanguage, languageId);
    settings().flush();
    if (isMainScreen) isLevelScreen = true;  // so that the new main screen lets the music play on
    demoClass::My_LanguageCodeIs(languageId);
    navigate();
}

void LanguageSelection::navigate() {
    replaceSceneScaled(MainScreen::createScene());
}

}  // namespace game
