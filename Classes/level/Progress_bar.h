#pragma once

#include "toolkit/TouchProbe.h"

namespace game {

constexpr int progressLayerZ = 1000000;

/// What every view of a level wears on top: the progress bar, the way back to the menu and the way to the next level.
class Progress_bar : public TouchProbe {
public:
    static Ref<Progress_bar> create() { return make<Progress_bar>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    Progress_bar();
    ~Progress_bar() override;

    /// The progress step: adds percentage points, after which a sticker can be earned again.
    void add_per(float points);

    void hide_Button() { setButtonsVisible(false); }
    void show_Button() { setButtonsVisible(true); }
    /// Leaves for the choice of levels.
    void Menu_method();
    /// Leaves for the next level, if there is one.
    void nex_method();

    /// Narrows the layer for the wide-screen layout, unless its view has narrowed itself.
    void View_scale();
    /// The back key is the view's to answer: this layer hears it and does nothing.
    void EnabledKeyBack() { listenToKeys(); }
    /// Nothing: the view opens the sticker wall itself.
    void open_SrickerView() {}

    static void Tap_Sound();
    /// The layer enters in silence, and has no line to say.
    static void Entry_Sound() { audio().playEffect(""); }
    static void Start_Vocal() { audio().playEffect(""); }
    static void Touch_Enable() { input().setEnabled(true); }
    static void Touch_Disable() { input().setEnabled(false); }

    Sprite* progress_Back = nullptr;
    ProgressTimer* progress_Timer = nullptr;
    Menu* menu_Menu = nullptr;
    MenuItem* menu_Button = nullptr;
    Menu* next_Menu = nullptr;
    /// Views keep it at scale 0 until their level is finished.
    MenuItem* next_Button = nullptr;

protected:
    void logTouch() const override;

private:
    void addBar();
    void addButtons();
    void setButtonsVisible(bool visible);
    void prepareToLeave();
};

}  // namespace game
