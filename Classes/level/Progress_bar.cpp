/*
 * Shows the shared progress value as a bar and offers the two ways out of a level. The constructor
 * builds the bar and the menus, then schedules the work that has to wait until the layer has a
 * parent or the view has settled. Both ways out pass through prepareToLeave, which silences the
 * parent and disables the menus, before a fade begins.
 */
#include "level/Progress_bar.h"

#include "shell/Design.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Routes.h"
#include "shell/demoClass.h"
#include "toolkit/ScreenLayer.h"
#include "toolkit/Sounds.h"

namespace game {
namespace {

constexpr float kRowY = 710;
constexpr int kButtonZ = 499;
constexpr int kLevelSideInset = 120;

void leaveFor(Ref<Scene> scene) {
    // The destructor clears this flag too, but only when the old layer goes; here it is down
    // before the fade starts.
    isAlbumViewOpen = false;
    fadeTo(std::move(scene), 1);
}

}  // namespace

Progress_bar::Progress_bar() {
    if (isIphone5) I5_Width = kLevelSideInset;
    GoogleAnalytics::sendScreen("Tolvenhurst : Progress_bar");
    demoClass::ORVPromotion_ShowHomeScreenPopup(false);
    demoClass::ORVPromotion_HideMoreButton();

    addBar();
    addButtons();
    // The layer has no parent yet while it is being constructed, and View_scale reads the parent's
    // scale.
    scheduleOnce(&Progress_bar::View_scale, 0);
    scheduleOnce(&Progress_bar::open_SrickerView, 0.5f);
    scheduleOnce(&Progress_bar::EnabledKeyBack, 1);
    listenToTouches();
}

// However the view was left, an album that lay over it has gone with it.
Progress_bar::~Progress_bar() {
    isAlbumViewOpen = false;
}

void Progress_bar::addBar() {
    progress_Back = addChild(make<Sprite>("Progerss_back.png"));
    progress_Back->setPosition({kDesignCentre.x, kRowY});
    progress_Timer = addChild(make<ProgressTimer>("Progerss_front.png"));
    progress_Timer->setPosition(progress_Back->position());
    // A new layer takes up the count where it stands instead of starting from zero.
    progress_Timer->setPercentage(static_cast<float>(check_progress_value));
}

void Progress_bar::addButtons() {
    menu_Menu = addChild(make<Menu>(), kButtonZ);
    menu_Button = menu_Menu->addChild(make<MenuItem>("Setting_Menu.png", [this](MenuItem&) { Menu_method(); }));
    menu_Button->setPosition({100 - sideInset(), kRowY});

    next_Menu = addChild(make<Menu>(), kButtonZ);
    next_Button = next_Menu->addChild(make<MenuItem>("Setting_nxt.png", [this](MenuItem&) { nex_method(); }));
    next_Button->setPosition({930 + sideInset(), kRowY});
}

void Progress_bar::add_per(float points) {
    Is_StickerView_Open_Once = false;
    // The count is whole, so the fraction is dropped at each step: from 40, two steps of 2.5 make
    // 42 and then 44.
    check_progress_value = static_cast<int>(static_cast<float>(check_progress_value) + points);
    logDebug("check_progress_value==%d", check_progress_value);
    progress_Timer->setPercentage(static_cast<float>(check_progress_value));
}

void Progress_bar::setButtonsVisible(bool visible) {
    menu_Menu->setVisible(visible);
    next_Menu->setVisible(visible);
}

void Progress_bar::Menu_method() {
    prepareToLeave();
    leaveFor(routes.levelScreen());
}

void Progress_bar::nex_method() {
    prepareToLeave();
    // The upper bound is exclusive, so the level asked for is kDecoration at the furthest.
    if (which_level >= kBathroom && which_level < kDecoration) leaveFor(routes.level(which_level + 1));
}

void Progress_bar::prepareToLeave() {
    silence(*parent());
    Tap_Sound();
    menu_Menu->setEnabled(false);
    next_Menu->setEnabled(false);
}

void Progress_bar::View_scale() {
    // Scales multiply down the tree: under a parent that is already narrowed, a second narrowing
    // here would make the bar too slim.
    if (isIphone5) setScaleX(parent()->scale().x < 1 ? 1 : kWideLayerScale);
}

void Progress_bar::Tap_Sound() {
    TapSound();
}

void Progress_bar::logTouch() const {
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", touch_Location.x, touch_Location.y);
}

}  // namespace game
