#pragma once

#include <array>

#include "toolkit/TouchProbe.h"

namespace game {

/// Buttons to lay over a level's view: a column that folds out at the left edge, and steps to the levels before and
/// after.
class SettingPanal : public TouchProbe {
public:
    static Ref<SettingPanal> create() { return make<SettingPanal>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    SettingPanal();

    // What the buttons do

    /// Folds the column out or away.
    void Setting();
    /// Leaves for the choice of levels.
    void Menu();
    /// Switches the music.
    void Sound();
    /// Switches the voice and the effects.
    void Sound_effect();
    /// Shares a picture of the view, without these buttons.
    void Share();
    void Next();
    void Pre();

    // What a view can ask for

    /// Folds the column out in silence.
    void open_setting_button();
    void hideSettingPanal();
    void showSettingPanal();
    /// These two concern the stepping buttons only.
    void disable_all_button() { enableStepping(false); }
    void enable_all_button() { enableStepping(true); }
    /// For a finished view: brings out the menu and share buttons, with the menu button on top.
    void isdoneview() { showWayOut(1.2f); }
    /// The same, with the share button right below.
    void isdoneview12();
    /// Draw the eye to the next button and to the menu button.
    void effects_next() { beckon(*next_Button); }
    void effects_level() { beckon(*menu_Button); }
    void startShareTouch() { share_Menu->setEnabled(true); }

    static void Change_Level();
    static void TapSound();
    static void set_touch_enable() { input().setEnabled(true); }
    static void set_touch_disable() { input().setEnabled(false); }

    // The panel leaves the back key and the view's touches as they are.

    void keyBackOffAllView() {}
    void fun_settingTouchOn() {}
    void fun_settingTouchOff() {}

    // Each button has a menu of its own. The column is placed by its menus, the stepping buttons by themselves.

    engine::Menu* setting_Menu = nullptr;
    engine::Menu* menu_Menu = nullptr;
    engine::Menu* sound_Menu = nullptr;
    engine::Menu* voice_Menu = nullptr;
    engine::Menu* share_Menu = nullptr;
    engine::Menu* pre_Menu = nullptr;
    engine::Menu* next_Menu = nullptr;
    MenuItem* setting_Button = nullptr;
    MenuItem* menu_Button = nullptr;
    MenuItem* sound_Button = nullptr;
    MenuItem* voice_Button = nullptr;
    MenuItem* share_Button = nullptr;
    MenuItem* pre_Button = nullptr;
    MenuItem* next_Button = nullptr;

private:
    std::pair<engine::Menu*, MenuItem*> addButton(const char* picture, void (SettingPanal::*handler)(), int z);
    void addColumn();
    void addSteppingButtons();
    [[nodiscard]] std::array<engine::Menu*, 5> column() const;
    /// Hides the step that leads to no level and returns it, or null if both lead to one.
    MenuItem* hideDeadEnd();

    void flipColumn(float degrees, float scale);
    void moveColumnTo(float x);
    void showWayOut(float wideShareScale);
    void setButtonsVisible(bool visible);
    void enableStepping(bool enabled);
    void prepareToLeave();
    void stepBy(int levels, MenuItem& button);
    static void beckon(MenuItem& button);

    bool isOpen_ = false;
};

}  // namespace game
